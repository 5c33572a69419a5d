#pragma once
// The head-up display over a running level: level, countdown, freeze gauge,
// coins, the four prop buttons with their counts and locks, the strip that
// explains a targeting prop, the add-time effects, the tutorial again, pause.
#include <functional>
#include <string>
#include <vector>

#include "data/RewardPair.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "ui/UIPanel.h"

namespace eng {
class Button;
class CanvasGroup;
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Scrollbar;
class Text;
}  // namespace eng
class DravelinGame;

struct GamePanelData : PanelData<> {
    GamePanelData() = default;
    GamePanelData(int difficulty, int level) : Difficulty(difficulty), Level(level) {}
    int Difficulty = 1;
    int Level = 1;
};

struct DifficultySprite {
    eng::SpritePtr BtnSpr;
    eng::SpritePtr TitleSpr;
};

class UI_GamePanel : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_GamePanel"; }

    void OnShow(PanelDataPtr panelData) override;

    // A targeting prop (2, 3 or 4) has started; a guided first use cannot be cancelled.
    void UseItem(int itemID, bool isGuide);
    void OnItemNodeSelect();
    void ItemEnd() { HideItem(); }
    void AddTimeAnimFX(eng::Vec3 UIPos, float time);
    void AddTimeAnim(eng::Vec3 UIPos, float time);
    eng::Vec3 GetTimePos() const { return _timePos; }

    void Btn_Item1();
    void Btn_Item2() { UseTargetingItem(2); }
    void Btn_Item3() { UseTargetingItem(3); }
    void Btn_Item4() { UseTargetingItem(4); }
    void UpdateUI();
    void UpdateCoin(int coin);
    void OnPropChangedEvent(RewardID) { UpdateUI(); }
    void AdapterUI();
    void InitTutorial();
    void ShowItem();
    void HideItem();

    // The countdown: whole seconds as mm:ss (75 s reads 01:15).
    static std::string FormatTime(float timer);
    static constexpr int kRedSeconds = 20;
    // Prop button n (1..4) is unlocked above levels 5, 7, 11 and 15.
    static bool IsPropUnlocked(int n, int level);
    static const char* LockTip(int n);
    struct ItemText {
        std::string name, des;
    };
    static ItemText ItemTexts(int itemID);
    // The tutorial the button reopens for a level: the first of L, L-1, L-2
    // with an element tutorial (the prop tutorials do not count), or -1.
    static int TutorialFor(int level, const std::function<int(int)>& tutorialAt);
    // The tutorial table's answer for a level (-1 when none); the tutorial
    // dialog installs it.
    static inline std::function<int(int level)> sTutorialAt;
    // The level's props: start prop n (1 freeze, 2 missile, 3 hammer, 4
    // vacuum) and take back a targeting prop. The level controller installs
    // them with its prop rules; without them a prop button spends nothing.
    // `use` answers whether the prop really started (only then is one spent);
    // `revoke` whether a waiting prop was given back.
    struct PropHooks {
        std::function<bool(int itemID, bool isGuide)> use;
        std::function<bool(int itemID)> revoke;
    };
    static inline PropHooks sPropHooks;

    // The debug overlay (debug ids only).
    void Btn_GmCoin();
    void Btn_GmTime();
    void Btn_GmLastLevel();
    void Btn_GmNextLevel();
    void Btn_GmLevel6501();
    void Btn_GmSavingPot();

    static void Describe(eng::ComponentFields& f);

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void UseTargetingItem(int itemID);
    void BuyProp(int propId);
    void Btn_Tutorial();
    void UpdateCountdown(float timer);
    void UpdateFrozen(float frozen);
    const DifficultySprite& Difficulty(int difficulty) const;

    eng::Text *_txtTime = nullptr, *_txtLevel = nullptr, *_txtFrozenTime = nullptr;
    eng::Text* _txtItemCount[4] = {};
    eng::Text *_textCoin = nullptr, *_txtItemDes = nullptr, *_txtItemName = nullptr;
    eng::GameObject* _itemAdd[4] = {};
    std::vector<eng::GameObject*> _itemCount;  // the count badges in place of the "+" badges
    eng::GameObject* _itemDes = nullptr;
    eng::GameObject* _itemStrip = nullptr;
    eng::GameObject* _gmOverlay = nullptr;
    eng::RectTransform *_top = nullptr, *_bottom = nullptr;
    eng::Scrollbar* _frozenBar = nullptr;
    eng::Image *_frozen = nullptr, *_timeFrozen = nullptr;
    eng::GameObject* _fxFrozen = nullptr;
    eng::Button* _btnItem[4] = {};
    eng::Button* _btnLockItem[4] = {};
    eng::Button *_btnPause = nullptr, *_btnCoin = nullptr, *_btnItemClose = nullptr,
                *_btnTutorial = nullptr;
    DifficultySprite _difficulty1, _difficulty2, _difficulty3;
    std::vector<eng::Image*> _btnSprs, _btnSprs2;
    eng::Image* _itemSpr = nullptr;
    eng::CanvasGroup* _itemGroup = nullptr;
    eng::PrefabPtr _addTimeFXObj, _addTimeAnimeObj;

    eng::TweenPtr _timeTween;
    int _itemID = 0;
    DravelinGame* _game = nullptr;
    bool _isGM = false;
    int _tutorialID = -1;
    eng::Vec3 _timePos;
    eng::EventToken _propToken = 0, _coinToken = 0;
};

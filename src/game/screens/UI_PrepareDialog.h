#pragma once
// The dialog before a level once boosters are unlocked: the level number,
// the win streak and its progress towards the streak bonus (locked until its
// level), one card per booster, help, close and play. Play spends the energy
// and the selected boosters and enters the level. The first time, the
// booster tutorial (UI_PrepareTutorial) walks the player through it.
#include <map>
#include <vector>

#include "data/RewardPair.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class UI_PrepareItem;
struct PrepareInfo;

class UI_PrepareDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_PrepareDialog"; }

    // The boosters a card is made for, in card order.
    static inline const RewardID sPrepareRewardId[2] = {RewardID::Prop_Sandglass,
                                                        RewardID::Prop_FlyingThunder};

    void OnShow(PanelDataPtr panelData) override;
    void Init();
    void Btn_Help();
    void Btn_Close();
    void Btn_Play();
    eng::RectTransform* GetPrepareRT(RewardID rewardID) const;
    eng::RectTransform* GetBtnPlayRT() const { return _rtBtnPlay; }
    void SelectSandglass();
    void SelectFlyingThunder();
    // The booster tutorial's last step: enters the level and gives the gifts.
    void EnterGame();
    bool isTutorial() const { return _isTutorial; }
    UI_PrepareItem* Item(RewardID id) const;

    // The streak picture and bar: pictures 0..4 for streaks below 5, the
    // last picture and a full bar from 5; a locked feature shows an empty bar.
    struct StreakView {
        int sprite = 0;
        float fill = 0;
    };
    static StreakView StreakViewFor(int streak, bool open, int spriteCount);

    // Makes one card per booster from the card template under `container`,
    // side by side `spacing` apart (the fail screen uses the same cards).
    static std::map<RewardID, UI_PrepareItem*> MakeItems(const eng::PrefabPtr& item,
                                                         eng::RectTransform* container,
                                                         float spacing);
    // The choice of the cards with the player's current streak.
    static PrepareInfo ChoiceOf(const std::map<RewardID, UI_PrepareItem*>& items);

    static void Describe(eng::ComponentFields& f);

  private:
    std::vector<eng::SpritePtr> _spWinStreakArray;
    eng::Image *_imgWinStreak = nullptr, *_imgProgress = nullptr;
    eng::RectTransform* _rtContainer = nullptr;
    eng::PrefabPtr _pfItem;
    float _itemSpacing = 220;
    eng::Text *_lbTitle = nullptr, *_lbWinStreakOpenText = nullptr;
    eng::RectTransform* _rtBtnPlay = nullptr;
    eng::GameObject* _objLockedState = nullptr;
    std::map<RewardID, UI_PrepareItem*> _dict;
    bool _isTutorial = false;
};

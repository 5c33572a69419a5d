#pragma once
// The middle page of the home screen: the background, the play button with
// the level and its difficulty, and the entry buttons of the features, each
// behind its own gate and with its own red point.
#include <cstdint>
#include <optional>
#include <string>

#include "core/From.h"
#include "data/RacingMgr.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "meta/home/HomePopChain.h"
#include "ui/PanelConfig.h"
#include "ui/PanelData.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class HomeBoxEffect;
class UI_BtnPlay;
class UI_HomePanel;

class HomePage : public eng::Component {
  public:
    const char* TypeName() const override { return "HomePage"; }
    static constexpr int kLastLevel = 6500;

    void Init(UI_HomePanel* homePanel);
    // On a page built ahead (asleep, never shown): the background it will
    // show, when that is loaded already, and the play button's level, so
    // their pictures and labels are made in time.
    void BuildAhead();

    // Refreshers other screens call on the live page.
    void UpdateFirstChargeVisible();
    void CheckWeekCardRedPoint();
    void CheckDailyRewardRedPoint();
    void CheckSavingPotRedPoint();
    void CheckEndlessRedPoint();
    void CheckDailyShareRedPoint();
    void HideRacingRedPoint();
    // The pop-up chain's: after a won race level the race's "+1" jumps to
    // the play button.
    void CheckRacingAnim(From from, NewRaceState state);

    void Btn_Play();
    void Btn_Racing();
    void Btn_SavingPot();
    void Btn_DailyReward();
    void Btn_FirstCharge();
    void Btn_WeekCard();
    void Btn_XinYunLiBao();
    void Btn_ZhiZunLiBao();
    void Btn_Endless();
    void Btn_Rank();
    void Btn_Share();
    void Btn_YXQ();
    void Btn_AddToMyApp();
    void Btn_AddToDesktop();
    void Btn_Subscribe();
    void Btn_KeFu();
    static constexpr const char* kNoKeFu = "当前平台暂不支持联系客服";
    // The customer-service chat of the home page and the menu.
    static void ContactService();

    // What the play button does at a level.
    enum class PlayRoute { ComingSoon, Prepare, Enter };
    static PlayRoute PlayRouteFor(int level, bool prepareOpen);
    // The gift buttons: the lucky gift above level 9, the supreme gift above 15.
    static bool ShowsXinYunLiBao(int level) { return level > 9; }
    static bool ShowsZhiZunLiBao(int level) { return level > 15; }
    // The week card's days to make up by mail at start-up: from the card's
    // start (or the day after the last claim) to yesterday while the card
    // runs, to its last day once it has ended. Days are local midnights.
    struct WeekCardReplenish {
        int days = 0;
        int64_t firstDayMs = 0, lastDayMs = 0;
    };
    static std::optional<WeekCardReplenish> WeekCardReplenishFor(bool cardRunning, int64_t endMs,
                                                                 int64_t claimedMs, int64_t nowMs);

    // The reward jumps of an arrival: "+200" into the saving pot after a win
    // while it runs; "+1" for a pending race win.
    static bool ShowsSavingPotAnim(From from, bool potOpen) {
        return from == From::GameWin && potOpen;
    }
    static bool ShowsRacingAnim(From from, NewRaceState state, int pendingResult) {
        return from == From::GameWin && state == NewRaceState::UnderWay && pendingResult == 1;
    }
    static constexpr float kRacingTextScale = 1.8f;

    static inline bool hasFirstChargeOpened = false;
    static inline bool hasWeekCardOpened = false;
    static inline bool hasPopedFirstChanged = false;

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void InitBtnPlay(int level);
    void UpdateBg(int bgIndex);
    eng::Routine AsyncLoadHomeBg(int bgIndex);
    eng::Routine AsyncCheckPopDialog(From from);
    eng::Routine AsyncRunPopStep(PopStep step);
    eng::Routine AsyncOpenAndWaitClose(const PanelConfig& panel, PanelDataPtr data);
    void CheckRacing(From from);
    PopChainState PopSnapshot(From from) const;
    static bool PopAvailable(PopStep step);
    void CheckWeekCardDailyEmail(From from);
    void CheckBadgeFlyAnim(UI_HomePanel* homePanel);
    void CheckSavingPotAnim(From from);
    HomeBoxEffect* PlayBoxEffect(eng::SpritePtr icon, const std::string& text,
                                 eng::RectTransform* begin, eng::RectTransform* end);
    static void Open(const PanelConfig& panel);

    eng::PrefabPtr _pfBoxEffect;
    eng::Image* _rImgBg = nullptr;
    UI_BtnPlay* _uiBtnPlay = nullptr;
    eng::GameObject* _objTest = nullptr;
    eng::Text* m_inputLevel = nullptr;
    eng::RectTransform* _rtBadgeTag = nullptr;
    eng::GameObject *_objXinYunLiBao = nullptr, *_objZhiZunLiBao = nullptr, *_objEndless = nullptr,
                    *_objFirstCharge = nullptr, *_objWeekCard = nullptr, *_objSavingPot = nullptr,
                    *_objDailyReward = nullptr, *_objRacing = nullptr;
    eng::GameObject *_objEndlessRedPoint = nullptr, *_objFirstChargeRedPoint = nullptr,
                    *_objWeekCardRedPoint = nullptr, *_objSavingPotRedPoint = nullptr,
                    *_objDailyRewardRedPoint = nullptr, *_objRacingRedPoint = nullptr,
                    *_objDailyShareRedPoint = nullptr;
    eng::RectTransform *_rtTagSavingPot = nullptr, *_rtTagRacingBegin = nullptr,
                       *_rtTagRacingEnd = nullptr;

    UI_HomePanel* _uiHomePanel = nullptr;
    bool _lastShowDialog = false;
    NewRaceState _raceState = NewRaceState::Unknow;
    eng::EventToken _bgToken = 0, _endlessToken = 0, _shareToken = 0;
};

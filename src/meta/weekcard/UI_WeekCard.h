#pragma once
// The week card (product 8001): seven days of a daily reward and the raised
// energy cap, bought again to add seven more. While it runs the panel offers
// the day's reward, "周卡每日奖励", once a day.
#include <string>
#include <vector>

#include "data/RewardPair.h"
#include "engine/core/Event.h"
#include "ui/PQDC.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Text;
}  // namespace eng
class SpriteWithText;

class UI_WeekCard : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_WeekCard"; }
    static constexpr int kProductId = 8001;
    static constexpr const char* kDailyTitle = "周卡每日奖励";
    static inline const std::vector<RewardPair> sRewardPairs = {
        {RewardID::Coin, 2000},
        {RewardID::Prop_Infinite_Sandglass, 30},
        {RewardID::Prop_Infinite_FlyingThunder, 30},
        {RewardID::IgnoreVideoCard, 3}};

    // The card's description for its state and the seconds left.
    static std::string DescText(bool running, int restSeconds);
    // Today's reward of a running card, granted once a day (no flight); false
    // (nothing granted) when no card runs or today's reward was claimed.
    static bool ClaimToday();
    static bool ClaimedToday();

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_ClaimWCDaily();
    void Btn_Buy();
    void Btn_IgnoreVideoHelp();
    void Btn_PowerLimitHelp();
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool _buyed = false;
    bool _todayClaimed = false;
    eng::GameObject* _objClaimed = nullptr;
    eng::GameObject* _objUnClaimed = nullptr;
    eng::Text* _lbDesc = nullptr;
    eng::GameObject* _objRenew = nullptr;
    std::vector<SpriteWithText*> _stArray;  // the daily reward, shown
    eng::EventToken _buyToken = 0;
    static inline PQDC _pqdc = PQDC::Default();
};

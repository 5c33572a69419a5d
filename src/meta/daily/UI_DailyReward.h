#pragma once
// The daily reward: five steps a day, claimed strictly in order, the first
// one free and each later one for a rewarded video or an ad-free card. The
// count of steps claimed today is the save's dailyRewardClaimedCount, which
// the daily reset puts back to 0.
#include <functional>
#include <vector>

#include "data/RewardPair.h"
#include "data/RewardState.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Event.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
}
class UI_DailyRewardCell;

class UI_DailyReward : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_DailyReward"; }
    static constexpr int kStepCount = 5;
    static const std::vector<std::vector<RewardPair>> sRewardPairs;

    // Step `index` with `claimedCount` steps claimed today.
    static RewardState StateFor(int index, int claimedCount);
    // Claims step `index` when it is still the next one (a video may end
    // after the day's count moved): spends one ad-free card when asked (and
    // refuses when none is left), grants the step, counts it and saves at
    // once. False, with nothing spent or granted, otherwise.
    static bool ClaimStep(int index, bool spendCard);

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_Close();

    // Every cell listens; a claim makes them all redraw.
    eng::EventToken RegistRefreshEvent(std::function<void()> callback);
    void UnRegistRefreshEvent(eng::EventToken token);
    void EmitRefreshEvent();

    eng::PrefabPtr pfRewardItem() const { return _pfRewardItem; }
    const std::vector<UI_DailyRewardCell*>& cells() const { return _uiCellArray; }
    static void Describe(eng::ComponentFields& f);

  private:
    eng::PrefabPtr _pfRewardItem;
    std::vector<UI_DailyRewardCell*> _uiCellArray;
    eng::Event<> _cellRefreshEvent;
};

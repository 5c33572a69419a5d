/*
 * Grants the daily steps in order and keeps the cells in step with them. One saved count decides
 * everything: StateFor turns it into a step's state, and ClaimStep accepts a step by that same
 * rule. ClaimStep is static and raises no event, so its caller has to use EmitRefreshEvent to make
 * the registered cells redraw.
 */
#include "meta/daily/UI_DailyReward.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "meta/daily/UI_DailyRewardCell.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_HomePanel.h"
#include "platform/KDReport.h"

// The number of entries must equal kStepCount, because ClaimStep checks the index against that
// constant and then reads this list unchecked.
const std::vector<std::vector<RewardPair>> UI_DailyReward::sRewardPairs = {
    {{RewardID::Coin, 200}},
    {{RewardID::Prop_Infinite_Sandglass, 15}},
    {{RewardID::Prop_Infinite_FlyingThunder, 15}},
    {{RewardID::Infinite_Power, 30}},
    {{RewardID::Coin, 800}},
};

// With 2 steps claimed, steps 0 and 1 are Claimed, step 2 can be claimed, and 3 and 4 are
// UnFinish. A count of 5 leaves all five Claimed.
RewardState UI_DailyReward::StateFor(int index, int claimedCount) {
    if (index < claimedCount) return RewardState::Claimed;
    if (index == claimedCount) return RewardState::FinishUnClaimed;
    return RewardState::UnFinish;
}

bool UI_DailyReward::ClaimStep(int index, bool spendCard) {
    UserItemMgr* items = UserItemMgr::Instance();
    App* app = App::Instance();
    // Every refusal comes before the first change it guards, so a false result leaves the save as
    // it was.
    if (!items || !app || index < 0 || index >= kStepCount) return false;
    UserItemInfo& info = items->info();
    if (StateFor(index, info.dailyRewardClaimedCount) != RewardState::FinishUnClaimed) {
        // A second tap, or a video that ended after another claim moved the count.
        MyLog::Error(eng::StrFormat("===>每日奖励 {0} 已不是下一档, count:{1}", index,
                                    info.dailyRewardClaimedCount));
        return false;
    }
    if (spendCard) {
        // Checked after the step itself, so a late tap on a claimed step costs no card.
        if (items->GetIgnoreVideoCardCount() <= 0) return false;
        items->UseIgnoreVideoCard(1);
    }
    // Counted before the grant and saved with it: nothing can grant this step again.
    info.dailyRewardClaimedCount = index + 1;
    app->GiveReward(sRewardPairs[static_cast<size_t>(index)], App::sCoin_UIPos, App::sPower_UIPos,
                    App::sProp_UIPos);
    // One save covers the spent card, the new count and the grant.
    if (DataMgr* data = DataMgr::Instance()) data->Save();
    KDReport::ReportDailyReward(index);
    return true;
}

void UI_DailyReward::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    // Bounded by both lists, so a layout with fewer or more cells than rewards fills only the
    // matching ones.
    for (size_t i = 0; i < _uiCellArray.size() && i < sRewardPairs.size(); ++i)
        if (_uiCellArray[i]) _uiCellArray[i]->Init(this, static_cast<int>(i), sRewardPairs[i]);
}

void UI_DailyReward::OnClose() {
    UIPanel::OnClose();
    // Claims made here can change the home page's red point; the page may not be live, hence the
    // test.
    if (HomePage* page = UI_HomePanel::LiveHomePage()) page->CheckDailyRewardRedPoint();
}

void UI_DailyReward::Btn_Close() {
    SoundMgr::Click();
    Close();
}

// The caller must keep the token and unregister before it is destroyed, or the next Raise calls
// into a dead listener.
eng::EventToken UI_DailyReward::RegistRefreshEvent(std::function<void()> callback) {
    return _cellRefreshEvent.Add(std::move(callback));
}

void UI_DailyReward::UnRegistRefreshEvent(eng::EventToken token) {
    _cellRefreshEvent.Remove(token);
}

void UI_DailyReward::EmitRefreshEvent() {
    _cellRefreshEvent.Raise();
}

void UI_DailyReward::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    // The layout key has no leading underscore, unlike the member; renaming it would break the
    // binding.
    f.Add("pfRewardItem", &UI_DailyReward::_pfRewardItem);
    f.Add("_uiCellArray", &UI_DailyReward::_uiCellArray);
    f.Method("Btn_Close", &UI_DailyReward::Btn_Close);
}

/*
 * Registers the ranking components by name, opens the province picker and pays the stored weekly
 * award. The functions don't call each other. Paying works on the award slot in DontDestroy: it
 * empties the slot, looks up the rewards of the place, adds them to the player's items, then
 * announces the coin change and saves.
 */
#include "meta/rank/RankScreens.h"

#include "core/DontDestroy.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "meta/profile/PanelData_SelectProvince.h"
#include "meta/rank/RankRewardTips.h"
#include "meta/rank/RankRules.h"
#include "meta/rank/RankSVController.h"
#include "meta/rank/UI_RankDialog.h"
#include "meta/rank/UI_RankHelp.h"
#include "meta/rank/UI_RankItem.h"
#include "meta/rank/WeekRank.h"
#include "meta/rank/WorldRank.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void RankScreens::Register() {
    auto& r = eng::ComponentRegistry::Shared();
    r.Register<UI_RankDialog>("UI_RankDialog");
    r.Register<UI_RankHelp>("UI_RankHelp");
    r.Register<WeekRank>("WeekRank");
    r.Register<WorldRank>("WorldRank");
    r.Register<WeekSVController>("WeekSVController");
    r.Register<WorldSVController>("WorldSVController");
    r.Register<UI_RankItemWeek>("UI_RankItemWeek");
    r.Register<UI_RankItemWorld>("UI_RankItemWorld");
    r.Register<RankRewardTips>("RankRewardTips");
}

void RankScreens::OpenProvincePicker(const std::string& current, bool hasGlobalRank,
                                     std::function<void(const std::string&)> chosen) {
    auto data = std::make_shared<PanelData_SelectProvince>(current, std::move(chosen));
    data->hasGlobalRank = hasGlobalRank;
    if (UIMgr* ui = UIMgr::Instance()) ui->AsyncOpenPanel(UIConfig::UI_SelectProvince, data);
}

std::vector<RewardPair> RankScreens::PayWeekRankAward() {
    // The slot is emptied before the checks, so a second call finds nothing to pay, and an early
    // return below uses the award up as well.
    RankAwardPtr award = std::move(DontDestroy::sWeekRankAwardVO);
    DontDestroy::sWeekRankAwardVO.reset();
    if (!award || award->value != 1) return {};
    // A rank of 7 gives bucket 3 and its rewards; a rank of 0 or below gives an empty list, and
    // nothing is granted or saved.
    const std::vector<RewardPair>& rewards = RankRules::RewardsOfRank(award->rank);
    MyLog::Info(
        eng::StrFormat("===>week rank award: rank {0}, {1} rewards", award->rank, rewards.size()));
    UserItemMgr* items = UserItemMgr::Instance();
    if (!items || rewards.empty()) return {};
    for (const RewardPair& pair : rewards) items->AddReward(pair);
    // The event and the save come once, after the whole loop, so both see every reward added.
    if (EventMgr* hub = EventMgr::Instance()) hub->ExecuteOnCoinChangedEvent();
    if (DataMgr* data = DataMgr::Instance()) data->Save();
    return rewards;
}

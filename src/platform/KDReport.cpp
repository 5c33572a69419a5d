/*
 * Builds analytics events and hands them to MyPlatformUtils. Events with fields go through Send,
 * which turns them into JSON text for KDReport2, while the loading and tutorial marks go out as
 * bare names through KDReport1. Nothing is kept between calls: a level, streak or product name
 * that the caller does not pass is read from DataMgr or ConfigMgr at that moment. Numeric ids
 * become text labels by fixed tables; a prop id without a label sends no event, whereas a
 * difficulty index out of range is still sent under a catch-all label.
 */
#include "platform/KDReport.h"

#include <map>

#include <nlohmann/json.hpp>

#include "config/ConfigMgr.h"
#include "core/AppGates.h"
#include "data/DataMgr.h"
#include "engine/core/StrFormat.h"
#include "platform/MyPlatformUtils.h"

namespace {

using Fields = nlohmann::ordered_json;

// Fields is an ordered JSON object, so the order in which callers assign the fields is their order
// in the text.
void Send(const std::string& key, const Fields& fields) {
    // Indent -1 keeps the text on one line. The replace handler puts a substitute character for
    // invalid UTF-8, where the default handler would throw out of the reporting call.
    MyPlatformUtils::KDReport2(key, fields.dump(-1, ' ', false, Fields::error_handler_t::replace));
}

// Null means the id has no label; callers must test for it before storing it in a field.
const char* Label(const std::map<int, const char*>& table, int id) {
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

// An event of one field.
template <class T>
void SendOne(const char* key, const char* field, const T& value) {
    Fields f;
    f[field] = value;
    Send(key, f);
}

// The level is read only once DataMgr exists; 0 is reported before that.
int CurrentLevel() {
    return DataMgr::Instance() ? DataMgr::GetLevel() : 0;
}

// The two callers differ only in event name and in the name of the type field, "s_type" for a
// share and "v_type" for a video.
void ReportParam(const char* key, const char* typeField, const KDParam& p) {
    Fields f;
    f["gameplay_id"] = p.gameMode;
    f["level_id"] = p.level;
    f[typeField] = p.type;
    Send(key, f);
}

}  // namespace

void KDReport::ReportStyle_1(const std::string& key, int levelId, int gamePlayId) {
    // Also guards the GameData() read below, which happens only when this is true. The -1 sent
    // otherwise keeps a closed feature apart from a streak of 0.
    const bool streakOpen = AppGates::IsWinStreakOpen() && DataMgr::Instance();
    Fields f;
    f["level_id"] = levelId;
    f["gameplay_id"] = gamePlayId;
    f["streak_num"] = streakOpen ? DataMgr::GameData().userItemInfo.winStreak : -1;
    Send(key, f);
}

void KDReport::StartLevel(int level, int gameplayId) {
    ReportStyle_1("start_level", level, gameplayId);
}
void KDReport::PassLevel(int level, int gameplayId) {
    ReportStyle_1("pass_level", level, gameplayId);
}

void KDReport::ReviveReport(int gamePlayId, int coin) {
    Fields f;
    f["level_id"] = CurrentLevel();
    f["gameplay_id"] = gamePlayId;
    // The price is part of the label: 900 coins give "复活900". The event name is the one
    // BuyPropReport uses, so only the label tells a revive from a prop.
    f["buy_prop_type"] = eng::StrFormat("复活{0}", coin);
    Send("use_coin_buy_prop", f);
}

void KDReport::BuyPropReport(int gamePlayId, int rewardID) {
    // Ids outside this table, such as 3006, send nothing. The wording is separate from the table
    // in UseProp, so a new prop needs an entry in both.
    static const std::map<int, const char*> kLabels = {
        {2000, "购买体力"},   {3001, "购买冰冻"}, {3002, "购买飞弹"}, {3003, "购买锤子"},
        {3004, "购买吸尘器"}, {3005, "沙漏"},     {3007, "飞雷"}};
    const char* label = Label(kLabels, rewardID);
    if (!label) return;
    Fields f;
    f["level_id"] = CurrentLevel();
    f["gameplay_id"] = gamePlayId;
    f["buy_prop_type"] = label;
    Send("use_coin_buy_prop", f);
}

void KDReport::UseProp(int gameplayId, int level, int rewardId) {
    static const std::map<int, const char*> kLabels = {{3001, "冰冻时间"}, {3002, "炸弹"},
                                                       {3003, "锤子"},     {3004, "吸尘器"},
                                                       {3005, "沙漏"},     {3007, "飞雷"}};
    const char* label = Label(kLabels, rewardId);
    if (!label) return;
    Fields f;
    f["gameplay_id"] = gameplayId;
    f["level_id"] = level;
    f["prop_type"] = label;
    Send("use_prop", f);
}

void KDReport::ReportIAPSuccess(int productId, int level, int gamePlay) {
    const IAPItem* item =
        ConfigMgr::Instance() ? ConfigMgr::Instance()->GetIAPItem(productId) : nullptr;
    // A product the table lacks has no name to send.
    if (!item) return;
    Fields f;
    f["iap_item"] = item->productName;
    f["level_id"] = level;
    f["gameplay_id"] = gamePlay;
    Send("iap_success", f);
}

void KDReport::ReportDailyReward(int index) {
    // The index is joined to the label as passed, so 3 gives "奖励3".
    SendOne("get_daily_reward", "daily_reward_type", eng::StrFormat("奖励{0}", index));
}

void KDReport::ReportRacingWin(int winCount) {
    SendOne("water_racing_passlevel", "level_count", winCount);
}

void KDReport::ReportRacingFail(int winCount) {
    SendOne("water_racing_failedlevel", "level_count", winCount);
}

void KDReport::ReportShare(const KDParam& param) {
    ReportParam("s_user_share", "s_type", param);
}
void KDReport::WatchVideoAd(const KDParam& param) {
    ReportParam("v_watch_video", "v_type", param);
}

void KDReport::OpenCollection(const std::string& type) {
    SendOne("open_collect", "collect_type", type);
}

void KDReport::ReportClaimStreakReward(int streakId) {
    SendOne("streak_get_reward", "streak_reward_id", streakId);
}

void KDReport::IncreaseDifficulty(int level, int diffLevel) {
    static const char* kLabels[] = {"档位0-0.1",   "档位0.1-0.2", "档位0.2-0.3",
                                    "档位0.3-0.4", "档位0.4-0.5", "档位0.5-0.6"};
    Fields f;
    f["level_id"] = level;
    // The index picks a band of width 0.1: 2 gives "档位0.2-0.3", while -1 or 6 gives "档位其他". The
    // bound 5 is the last index of kLabels and must change with it.
    f["increase_level"] = diffLevel >= 0 && diffLevel <= 5 ? kLabels[diffLevel] : "档位其他";
    Send("increase_level_dif", f);
}

void KDReport::DecreaseDifficulty(int level, int diffLevel, int gamePlayId) {
    // Index 0 covers the whole band 0-5 and each later index one step, so 1 gives "档位6" and 4
    // gives "档位9".
    static const char* kLabels[] = {"档位0-5", "档位6", "档位7", "档位8", "档位9"};
    Fields f;
    f["gameplay_id"] = gamePlayId;
    f["level_id"] = level;
    f["decrease_level"] = diffLevel >= 0 && diffLevel <= 4 ? kLabels[diffLevel] : "档位其他";
    Send("decrease_level_dif", f);
}

void KDReport::EnterLoading() {
    MyPlatformUtils::KDReport1("newuser_start_loading");
}
void KDReport::FinishLoading() {
    MyPlatformUtils::KDReport1("newuser_finish_loading");
}
void KDReport::StartTutorialLevel1() {
    MyPlatformUtils::KDReport1("newuser_start_guide");
}
void KDReport::FinishTutorialLevel1() {
    MyPlatformUtils::KDReport1("newuser_end_guide");
}

/*
 * Answers the ranking pages' questions without keeping any state beyond constant tables: which
 * rewards a place earns, how times and week ranges read, and which boards may show the player's
 * own row. A rank of zero or less means unranked throughout, giving no rewards and the unranked
 * text. GetBoxIndex and RewardPairs depend on each other, since the index of one is the position
 * in the other.
 */
#include "meta/rank/RankRules.h"

#include "core/MyTimeUtils.h"
#include "engine/core/StrFormat.h"
#include "platform/HeadMgr.h"

namespace {
std::string Two(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}
}  // namespace

// The top three places have a bucket each and later ones share: ranks 4 to 10 give 3, rank 45
// gives 5, and everything past 70 gives 7. A new limit here needs a matching list in RewardPairs.
int RankRules::GetBoxIndex(int rank) {
    if (rank <= 0) return kNoBucket;
    if (rank <= 3) return rank - 1;
    if (rank <= 10) return 3;
    if (rank <= 30) return 4;
    if (rank <= 50) return 5;
    if (rank <= 70) return 6;
    return 7;
}

const std::vector<std::vector<RewardPair>>& RankRules::RewardPairs() {
    static const std::vector<std::vector<RewardPair>> buckets = [] {
        using R = RewardID;
        const std::vector<RewardPair> timed = {{R::Infinite_Power, 30},
                                               {R::Prop_Infinite_Sandglass, 30},
                                               {R::Prop_Infinite_FlyingThunder, 30}};
        // Each bucket starts with a copy of the three timed rewards and adds its own, so the first
        // holds seven entries and the last four.
        auto bucket = [&timed](std::vector<RewardPair> more) {
            std::vector<RewardPair> list = timed;
            list.insert(list.end(), more.begin(), more.end());
            return list;
        };
        return std::vector<std::vector<RewardPair>>{
            bucket({{R::Prop_Hammer, 1}, {R::Prop_Bomb, 1}, {R::HeadBorder, 13}, {R::Coin, 500}}),
            bucket({{R::Prop_Hammer, 1}, {R::Prop_Bomb, 1}, {R::HeadBorder, 14}, {R::Coin, 400}}),
            bucket({{R::Prop_Hammer, 1}, {R::Prop_Bomb, 1}, {R::HeadBorder, 15}, {R::Coin, 300}}),
            bucket({{R::Prop_Hammer, 1}, {R::HeadBorder, 16}, {R::Coin, 300}}),
            bucket({{R::Prop_Hammer, 1}, {R::HeadBorder, 17}, {R::Coin, 200}}),
            bucket({{R::HeadBorder, 18}, {R::Coin, 200}}),
            bucket({{R::HeadBorder, 19}, {R::Coin, 100}}),
            bucket({{R::HeadBorder, 20}}),
        };
    }();
    return buckets;
}

const std::vector<RewardPair>& RankRules::RewardsOfRank(int rank) {
    static const std::vector<RewardPair> none;
    const int bucket = GetBoxIndex(rank);
    // The no-bucket case is tested before indexing; the shared empty list lets callers keep a
    // reference either way.
    return bucket == kNoBucket ? none : RewardPairs()[static_cast<size_t>(bucket)];
}

std::string RankRules::RestTimeText(int restSeconds) {
    if (restSeconds <= 0) return "00:00:00";
    const int days = restSeconds / 86400;
    const int hours = restSeconds % 86400 / 3600;
    // Under a day the clock form is used: 7384 s reads 02:03:04. From one day on, minutes and
    // seconds are dropped: 93784 s gives 1 day and 2 hours.
    if (days == 0)
        return Two(hours) + ":" + Two(restSeconds % 3600 / 60) + ":" + Two(restSeconds % 60);
    return eng::StrFormat("{0}天{1}小时", days, hours);
}

std::string RankRules::LastWeekRangeText(int64_t nowMs) {
    const MyDateTime monday = MyTimeUtils::GetWeekBegin(nowMs - MyTimeUtils::kWeekMs);
    // Adding six days in milliseconds carries over month ends: a Monday on the 28th of a 30-day
    // month gives a Sunday on the 4th of the next.
    const MyDateTime sunday =
        MyTimeUtils::FromMs(MyTimeUtils::GetMs(monday) + 6 * MyTimeUtils::kDayMs);
    return Two(monday.month) + "." + Two(monday.day) + "—" + Two(sunday.month) + "." +
           Two(sunday.day);
}

bool RankRules::IsProvinceUnknown(const std::string& province) {
    return province.empty() || province == HeadMgr::kUnknownProvince;
}

std::string RankRules::WeekStartProvince(const std::string& myProvince) {
    return IsProvinceUnknown(myProvince) ? kDefaultProvince : myProvince;
}

// While the player's province is unknown, any shown province keeps the own row; once known, only
// that province does.
bool RankRules::WeekKeepsSelfRow(const std::string& myProvince, const std::string& shown) {
    return IsProvinceUnknown(myProvince) || myProvince == shown;
}

bool RankRules::WorldKeepsSelfRow(const std::string& myProvince, const std::string& shown) {
    return shown == HeadMgr::kWorldRankName || shown == myProvince;
}

// Names the player's own province, whereas WorldPlaceText names the board shown, which may be the
// whole country.
std::string RankRules::WeekPlaceText(const std::string& myProvince, int rank) {
    if (IsProvinceUnknown(myProvince) || rank <= 0) return "未上榜";
    return eng::StrFormat("{0}[第{1}]", myProvince, rank);
}

std::string RankRules::WorldPlaceText(const std::string& myProvince, const std::string& shown,
                                      int rank) {
    if (rank <= 0 || !WorldKeepsSelfRow(myProvince, shown)) return "未上榜";
    return eng::StrFormat("{0}[第{1}]", shown, rank);
}

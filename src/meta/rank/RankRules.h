#pragma once
// The rankings' rules without a screen: the weekly reward buckets by place,
// the labels of the rest time and of last week's dates, which province a page
// starts on, whose own row a reply may fill, and the own row's place text.
#include <cstdint>
#include <string>
#include <vector>

#include "data/RewardPair.h"

class RankRules {
  public:
    static constexpr int kBucketCount = 8;
    static constexpr int kNoBucket = -1;
    static constexpr int kWorldRankOpenAfterLevel = 50;
    static constexpr const char* kDefaultProvince = "北京";

    // Places 1-3 give buckets 0-2, 4-10 gives 3, 11-30 gives 4, 31-50 gives
    // 5, 51-70 gives 6, beyond gives 7. A place of 0 or below (not ranked)
    // has no bucket: kNoBucket.
    static int GetBoxIndex(int rank);
    // The eight buckets' rewards, in list order.
    static const std::vector<std::vector<RewardPair>>& RewardPairs();
    // The rewards of a place; empty when the place has no bucket.
    static const std::vector<RewardPair>& RewardsOfRank(int rank);

    // "00:00:00" at 0 or less, "hh:mm:ss" under a day, else "{d}天{h}小时".
    static std::string RestTimeText(int restSeconds);
    // "MM.dd—MM.dd": the Monday of the week holding now − 7 days to its Sunday.
    static std::string LastWeekRangeText(int64_t nowMs);

    static bool IsProvinceUnknown(const std::string& province);
    // The weekly board opens on the player's province, or "北京" when unknown.
    static std::string WeekStartProvince(const std::string& myProvince);
    // A weekly reply's own row is kept when the player's province is unknown
    // or is the board shown; an all-time one when the whole country or the
    // player's province is shown.
    static bool WeekKeepsSelfRow(const std::string& myProvince, const std::string& shown);
    static bool WorldKeepsSelfRow(const std::string& myProvince, const std::string& shown);
    // "{province}[第{rank}]", or "未上榜" when not ranked (or, all-time, when
    // another province is shown).
    static std::string WeekPlaceText(const std::string& myProvince, int rank);
    static std::string WorldPlaceText(const std::string& myProvince, const std::string& shown,
                                      int rank);
};

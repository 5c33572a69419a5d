#pragma once
// The ranking screens: their types for the prefab registry, the province
// picker the pages open, and the weekly award the home page pays on arrival.
#include <functional>
#include <string>
#include <vector>

#include "data/RewardPair.h"

class RankScreens {
  public:
    static void Register();

    // Opens the province picker on `current` ("总榜" listed first when
    // `hasGlobalRank`); `chosen` hears the pick.
    static void OpenProvincePicker(const std::string& current, bool hasGlobalRank,
                                   std::function<void(const std::string&)> chosen);

    // The stored weekly award (DontDestroy::sWeekRankAwardVO): grants the
    // rewards of its place's bucket, clears it and saves at once, so it is
    // paid once. Returns what was granted: empty when no award waits or its
    // place has no bucket.
    static std::vector<RewardPair> PayWeekRankAward();
    static constexpr const char* kAwardTitle = "排行榜奖励";
};

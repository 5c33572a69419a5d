#pragma once
// The week card's daily reward: what the card's screens grant each day and
// what the mail that makes up missed days carries, once per day.
#include <vector>

#include "data/RewardPair.h"

inline const std::vector<RewardPair>& WeekCardDailyRewards() {
    static const std::vector<RewardPair> pairs = {
        {RewardID::Coin, 2000},
        {RewardID::Prop_Infinite_Sandglass, 30},      // minutes
        {RewardID::Prop_Infinite_FlyingThunder, 30},  // minutes
        {RewardID::IgnoreVideoCard, 3},
    };
    return pairs;
}

#pragma once
// Reward kinds and one reward.
#include <string>

enum class RewardID : int {
    Coin = 1000,
    Power = 2000,
    Infinite_Power = 2001,
    Prop_FrozenTime = 3001,
    Prop_Bomb = 3002,
    Prop_Hammer = 3003,
    Prop_Vacuum = 3004,
    Prop_Sandglass = 3005,
    Prop_Infinite_Sandglass = 3006,
    Prop_FlyingThunder = 3007,
    Prop_Infinite_FlyingThunder = 3008,
    Power_UpperLimit = 4000,
    VIP1 = 4001,
    WeekCard = 4002,
    VIP2 = 4003,
    VIP3 = 4004,
    HomeBg = 5000,
    IgnoreVideoCard = 6000,
    HeadIcon = 7000,
    HeadBorder = 7001,
};

// The enum name ("Prop_Bomb"), or the number for a value without a name.
std::string RewardIDName(RewardID id);

struct RewardPair {
    RewardID rewardId = RewardID::Coin;
    // A count; minutes for the infinite kinds; the avatar or frame id for 7000 / 7001.
    int rewardCount = 0;

    bool IsPropReward() const {
        const int id = static_cast<int>(rewardId);
        return id >= 3001 && id <= 3008;
    }

    template <class V>
    void Fields(V& v) {
        v("rewardId", rewardId);
        v("rewardCount", rewardCount);
    }
};

/*
 * Turns counts and claim flags into reward states and red points, and holds the two reward tables,
 * each built on its first use. No player data is kept here; callers pass in what they know.
 */
#include "meta/share/ShareRules.h"

namespace ShareRules {

const std::vector<RewardPair>& DailyRewards() {
    static const std::vector<RewardPair> kRewards = {{RewardID::Power, 3}, {RewardID::Coin, 300}};
    return kRewards;
}

RewardState DailyState(bool claimedToday, int sharesToday) {
    // The || binds tighter than the ?:, so either condition alone gives Claimed.
    return claimedToday || sharesToday > 0 ? RewardState::Claimed : RewardState::UnFinish;
}

bool DailyRedPoint(bool claimedToday, int sharesToday) {
    return sharesToday <= 0 && !claimedToday;
}

const std::vector<RewardPair>& InviteRewards(size_t index) {
    using R = RewardID;
    static const std::array<std::vector<RewardPair>, kTargets.size()> kRewards = {{
        {{R::Coin, 500}, {R::Prop_FrozenTime, 1}, {R::Prop_Bomb, 1}},
        {{R::Coin, 800}, {R::Prop_Bomb, 2}, {R::Prop_Hammer, 2}},
        {{R::Coin, 1000}, {R::Prop_FrozenTime, 3}, {R::Prop_Vacuum, 3}},
        {{R::Coin, 1500}, {R::Prop_Bomb, 4}, {R::Prop_Vacuum, 4}},
        {{R::Coin, 2000}, {R::Prop_Hammer, 5}, {R::Prop_Vacuum, 5}},
    }};
    // at() throws std::out_of_range for an index above 4.
    return kRewards.at(index);
}

RewardState MilestoneState(int friends, int target, bool claimed) {
    if (friends < target) return RewardState::UnFinish;
    return claimed ? RewardState::Claimed : RewardState::FinishUnClaimed;
}

bool FriendRedPoint(int friends, const std::function<bool(int target)>& isClaimed) {
    for (int target : kTargets) {
        // The targets ascend, so the first one out of reach ends the search: with 4 friends, 1 and
        // 3 are checked and 5 stops it.
        if (target > friends) break;
        if (!isClaimed(target)) return true;
    }
    return false;
}

}  // namespace ShareRules

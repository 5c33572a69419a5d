#pragma once
// The share dialog's rules: the daily share's reward and state, and the five
// invitation milestones with their rewards, states and red point.
#include <array>
#include <functional>
#include <vector>

#include "data/RewardPair.h"
#include "data/RewardState.h"

namespace ShareRules {

// Power 3, Coin 300.
const std::vector<RewardPair>& DailyRewards();
// Claimed once today's reward was taken or a share was already made today
// (a share left unclaimed when the dialog closed is not offered again).
RewardState DailyState(bool claimedToday, int sharesToday);
// The home page's share dot: no share made and nothing claimed today.
bool DailyRedPoint(bool claimedToday, int sharesToday);

inline constexpr std::array<int, 5> kTargets = {1, 3, 5, 8, 10};
// The rewards of milestone i (0..4), in order.
const std::vector<RewardPair>& InviteRewards(size_t index);
// Locked below the target, else claimed or claimable.
RewardState MilestoneState(int friends, int target, bool claimed);
// Whether a milestone the friend count reached is still unclaimed. No count
// yet (-1) shows no point.
bool FriendRedPoint(int friends, const std::function<bool(int target)>& isClaimed);

}  // namespace ShareRules

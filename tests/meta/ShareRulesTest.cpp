// The daily share's state and the invitation milestones with their red point.
#include <gtest/gtest.h>

#include <set>

#include "meta/share/ShareRules.h"

namespace {

// The first argument says whether today's reward was claimed, the second how often the player
// shared today. One share is enough for Claimed, even without a claim.
TEST(ShareRules, DailyState) {
    EXPECT_EQ(ShareRules::DailyState(false, 0), RewardState::UnFinish);
    EXPECT_EQ(ShareRules::DailyState(true, 1), RewardState::Claimed);
    // Shared today but closed before claiming: not offered again today.
    EXPECT_EQ(ShareRules::DailyState(false, 1), RewardState::Claimed);
    // The home page's dot: only while nothing was shared or claimed today.
    EXPECT_TRUE(ShareRules::DailyRedPoint(false, 0));
    // Either argument alone puts the dot out, so it needs both false and zero to show.
    EXPECT_FALSE(ShareRules::DailyRedPoint(false, 1));
    EXPECT_FALSE(ShareRules::DailyRedPoint(true, 0));
    const auto& rewards = ShareRules::DailyRewards();
    // Stops the test before the indexing below could run past a shorter list.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].rewardId, RewardID::Power);
    EXPECT_EQ(rewards[0].rewardCount, 3);
    EXPECT_EQ(rewards[1].rewardId, RewardID::Coin);
    EXPECT_EQ(rewards[1].rewardCount, 300);
}

// Each milestone is judged against its own friend target, 1, 3, 5, 8 or 10. Four friends reach 1
// and 3, so those two are open until claimed and the other three stay unfinished. The count is
// looked at before the claim: with two friends, a stored claim for 5 still reads as UnFinish. The
// -1 used before an answer arrives lies below every target and acts like no friends.
TEST(ShareRules, MilestonesByFriendCount) {
    using S = RewardState;
    struct Case {
        const char* name;
        int friends;
        // Holds friend targets, not positions: {1, 3} means the first two milestones.
        std::set<int> claimed;
        // In the order of kTargets, since the loop below reads both with the same index.
        std::array<S, 5> states;
        bool redPoint;
    } cases[] = {
        {"no answer yet",
         -1,
         {},
         {S::UnFinish, S::UnFinish, S::UnFinish, S::UnFinish, S::UnFinish},
         false},
        {"no friends",
         0,
         {},
         {S::UnFinish, S::UnFinish, S::UnFinish, S::UnFinish, S::UnFinish},
         false},
        {"four friends, none claimed",
         4,
         {},
         {S::FinishUnClaimed, S::FinishUnClaimed, S::UnFinish, S::UnFinish, S::UnFinish},
         true},
        {"four friends, one claimed",
         4,
         {1},
         {S::Claimed, S::FinishUnClaimed, S::UnFinish, S::UnFinish, S::UnFinish},
         true},
        {"four friends, both claimed",
         4,
         {1, 3},
         {S::Claimed, S::Claimed, S::UnFinish, S::UnFinish, S::UnFinish},
         false},
        {"a claim above the count does not light it",
         2,
         {1, 5},
         {S::Claimed, S::UnFinish, S::UnFinish, S::UnFinish, S::UnFinish},
         false},
        {"ten friends, last open",
         10,
         {1, 3, 5, 8},
         {S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::FinishUnClaimed},
         true},
        {"more than ten, all claimed",
         25,
         {1, 3, 5, 8, 10},
         {S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Claimed},
         false},
    };
    for (const Case& c : cases) {
        for (size_t i = 0; i < ShareRules::kTargets.size(); ++i) {
            const int target = ShareRules::kTargets[i];
            EXPECT_EQ(ShareRules::MilestoneState(c.friends, target, c.claimed.count(target) > 0),
                      c.states[i])
                << c.name << " target " << target;
        }
        // The rule asks about claims through a callback that receives the target. The dot is lit
        // in exactly those rows where some milestone is FinishUnClaimed.
        EXPECT_EQ(ShareRules::FriendRedPoint(
                      c.friends, [&](int target) { return c.claimed.count(target) > 0; }),
                  c.redPoint)
            << c.name;
    }
}

TEST(ShareRules, MilestoneRewards) {
    // Runs parallel to kTargets, from 500 coins for one friend to 2000 for ten. A new target needs
    // an entry here too, or the loop reads past the end.
    const int coins[] = {500, 800, 1000, 1500, 2000};
    for (size_t i = 0; i < ShareRules::kTargets.size(); ++i) {
        const auto& rewards = ShareRules::InviteRewards(i);
        ASSERT_EQ(rewards.size(), 3u) << i;
        EXPECT_EQ(rewards[0].rewardId, RewardID::Coin) << i;
        EXPECT_EQ(rewards[0].rewardCount, coins[i]) << i;
    }
    // The argument is the milestone's position, so 4 means the ten-friend one.
    EXPECT_EQ(ShareRules::InviteRewards(4)[2].rewardId, RewardID::Prop_Vacuum);
    EXPECT_EQ(ShareRules::InviteRewards(4)[2].rewardCount, 5);
}

}  // namespace

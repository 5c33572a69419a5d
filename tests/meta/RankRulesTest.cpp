// The rankings' rules: reward buckets by place (none for places of 0 and
// below), the rest-time and last-week labels, and the own row's place text.
#include <gtest/gtest.h>

#include <climits>

#include "app/AppFixture.h"
#include "meta/rank/RankRules.h"
#include "meta/rank/UI_RankDialog.h"
#include "meta/rank/UI_RankHelp.h"

namespace {

// The places are the first and last of each bucket, where an off-by-one would show: 10 is in
// bucket 3 and 11 in bucket 4. Places past 100 stay in the last bucket, and places of 0 and below
// have none.
TEST(RankBuckets, ByPlace) {
    struct Case {
        int rank, bucket;
    };
    const Case cases[] = {{INT_MIN, -1}, {-5, -1}, {0, -1}, {1, 0},   {2, 1},      {3, 2},
                          {4, 3},        {10, 3},  {11, 4}, {30, 4},  {31, 5},     {50, 5},
                          {51, 6},       {70, 6},  {71, 7}, {100, 7}, {INT_MAX, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(UI_RankDialog::GetBoxIndex(c.rank), c.bucket) << "place " << c.rank;
        const auto& rewards = RankRules::RewardsOfRank(c.rank);
        // A bucket of -1 must not reach the cast, where it would become a huge index. The other
        // branch compares addresses, so RewardsOfRank has to return a reference into the shared
        // table, not a copy of the list.
        if (c.bucket < 0)
            EXPECT_TRUE(rewards.empty()) << "place " << c.rank;
        else
            EXPECT_EQ(&rewards, &UI_RankHelp::sRewardPairs()[static_cast<size_t>(c.bucket)])
                << "place " << c.rank;
    }
}

TEST(RankBuckets, RewardsInListOrder) {
    const auto& b = UI_RankHelp::sRewardPairs();
    ASSERT_EQ(b.size(), 8u);
    struct Case {
        size_t bucket, count;
        int frame, coins;  // coins 0: none
    };
    const Case cases[] = {{0, 7, 13, 500}, {1, 7, 14, 400}, {2, 7, 15, 300}, {3, 6, 16, 300},
                          {4, 6, 17, 200}, {5, 5, 18, 200}, {6, 5, 19, 100}, {7, 4, 20, 0}};
    for (const Case& c : cases) {
        const auto& list = b[c.bucket];
        ASSERT_EQ(list.size(), c.count) << "bucket " << c.bucket;
        EXPECT_EQ(list[0].rewardId, RewardID::Infinite_Power);
        EXPECT_EQ(list[0].rewardCount, 30);
        EXPECT_EQ(list[1].rewardId, RewardID::Prop_Infinite_Sandglass);
        EXPECT_EQ(list[2].rewardId, RewardID::Prop_Infinite_FlyingThunder);
        // The frame comes last, or second to last when coins follow. Bucket 0 has 7 rewards, with
        // the frame at index 5 and the coins at 6; bucket 7 has 4 and no coins, so its frame is at
        // index 3.
        const RewardPair& frame = c.coins ? list[c.count - 2] : list[c.count - 1];
        EXPECT_EQ(frame.rewardId, RewardID::HeadBorder) << "bucket " << c.bucket;
        // For a HeadBorder reward the count is the number of the frame to unlock, not an amount:
        // place 1 gets frame 13.
        EXPECT_EQ(frame.rewardCount, c.frame) << "bucket " << c.bucket;
        if (c.coins) {
            EXPECT_EQ(list.back().rewardId, RewardID::Coin) << "bucket " << c.bucket;
            EXPECT_EQ(list.back().rewardCount, c.coins) << "bucket " << c.bucket;
        }
    }
    EXPECT_EQ(b[0][4].rewardId, RewardID::Prop_Bomb);
    EXPECT_EQ(b[3][3].rewardId, RewardID::Prop_Hammer);
}

// Below one day the text is a clock, and from 86400 seconds on it is whole days and hours. The
// rest is cut: 7199 seconds past six days are 1:59:59 and show as one hour. Negative times count
// as zero.
TEST(RankLabels, RestTime) {
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {{-3, "00:00:00"},
                          {0, "00:00:00"},
                          {1, "00:00:01"},
                          {3661, "01:01:01"},
                          {86399, "23:59:59"},
                          {86400, "1天0小时"},
                          {6 * 86400 + 7199, "6天1小时"}};
    for (const Case& c : cases) EXPECT_EQ(RankRules::RestTimeText(c.seconds), c.text) << c.seconds;
}

// The week turns at local midnight before Monday. At 00:00 on 9 March the finished week is 2 to 8
// March, but one minute earlier it is still the one before.
TEST(RankLabels, LastWeekIsMondayToSunday) {
    struct Case {
        int64_t now;
        const char* text;
    };
    const Case cases[] = {
        {LocalMs(2026, 3, 11, 10), "03.02—03.08"},     // a Wednesday
        {LocalMs(2026, 3, 9, 0), "03.02—03.08"},       // Monday midnight
        {LocalMs(2026, 3, 8, 23, 59), "02.23—03.01"},  // Sunday night: across a month
        {LocalMs(2026, 1, 5, 12), "12.29—01.04"},      // across a year
    };
    for (const Case& c : cases) EXPECT_EQ(RankRules::LastWeekRangeText(c.now), c.text) << c.text;
}

TEST(RankOwnRow, WhichRepliesFillItAndItsPlaceText) {
    struct Case {
        const char* name;
        const char* mine;
        const char* shown;
        int rank;
        bool weekKeeps, worldKeeps;
        const char* weekText;
        const char* worldText;
    };
    const Case cases[] = {
        {"own province", "广东", "广东", 3, true, true, "广东[第3]", "广东[第3]"},
        {"another province", "广东", "北京", 3, false, false, "广东[第3]", "未上榜"},
        {"whole country", "广东", "总榜", 12, false, true, "广东[第12]", "总榜[第12]"},
        {"unknown province", "未知", "北京", 5, true, false, "未上榜", "未上榜"},
        {"no province", "", "总榜", 5, true, true, "未上榜", "总榜[第5]"},
        {"not ranked", "广东", "广东", 0, true, true, "未上榜", "未上榜"},
        {"below zero", "广东", "总榜", -1, false, true, "未上榜", "未上榜"},
    };
    for (const Case& c : cases) {
        // The weekly page keeps the reply's own row when the shown province is the player's, or
        // when the player has none that is known. The all-time page keeps it for the player's
        // province and for "总榜".
        EXPECT_EQ(RankRules::WeekKeepsSelfRow(c.mine, c.shown), c.weekKeeps) << c.name;
        EXPECT_EQ(RankRules::WorldKeepsSelfRow(c.mine, c.shown), c.worldKeeps) << c.name;
        // The weekly text takes no shown province and names the player's own, so it needs a known
        // province and a place above 0.
        EXPECT_EQ(RankRules::WeekPlaceText(c.mine, c.rank), c.weekText) << c.name;
        // The all-time text names the board shown. "总榜" therefore works without a province, while
        // 北京 shown to a player from 广东 gives "未上榜" even at place 3.
        EXPECT_EQ(RankRules::WorldPlaceText(c.mine, c.shown, c.rank), c.worldText) << c.name;
    }
    // A player without a known province still needs a board to start on, so empty and "未知" both
    // lead to 北京.
    EXPECT_EQ(RankRules::WeekStartProvince("未知"), "北京");
    EXPECT_EQ(RankRules::WeekStartProvince(""), "北京");
    EXPECT_EQ(RankRules::WeekStartProvince("四川"), "四川");
}

}  // namespace

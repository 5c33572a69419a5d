// The badge pass: the monthly season, badges from wins, VIP tiers, the
// extra box and the claims. The clock stands at 2026-03-11 10:00.
#include "ServicesFixture.h"
#include "core/JsonRecord.h"

// The tests write a save state straight into the live badge record, run badge->Init() or a single
// badge method, and then compare the record, the coin balance or the stored text. Where a start is
// under test, the record has to be filled before Init, because the season roll and a pending
// grade-up happen inside it. The tests that call Init first set the fields they need afterwards,
// so the roll cannot touch them.
class Badge : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Grades 0..30, ten badges each; grade 1 gives 50 coins free and a hammer to a VIP.
        config->blockPassConfigs.clear();
        // Index and id are both the grade, so blockPassConfigs[5] is the row of grade 5. A row's
        // exp is the price of reaching that grade from the one below, which is why grade 0 costs
        // nothing.
        for (int g = 0; g <= 30; ++g) {
            BlockPassConfig row;
            row.id = g;
            row.exp = g == 0 ? 0 : 10;
            row.freeRewards = {{RewardID::Coin, 50}};
            row.vipRewards = {{RewardID::Prop_Hammer, 1}};
            config->blockPassConfigs.push_back(row);
        }
        // badge->Init() is not called here, so that each test can prepare the saved record first.
        items->Init();
        power->Init();
    }
    BadgeInfo& info() { return data().badgeInfo; }
    // The record as it reads back from the store (a restart).
    BadgeInfo Stored() {
        // Parses a separate GameData from the stored text, so a change that reached only memory
        // does not show up here.
        return jsonrec::Parse<GameData>(store->GetString(DataMgr::kPrefGameData)).badgeInfo;
    }
};

TEST_F(Badge, SeasonRoll) {
    struct Case {
        const char* name;
        int month, year;  // as saved; year 0 = a save from before the year was kept
        int extraBadges;
        bool boxClaimed;
        bool reset;
        int willAccordCoin;
    };
    const Case cases[] = {
        {"same month", 3, 2026, 12345, false, false, 0},
        {"next month, box capped", 2, 2026, 12345, false, true, 100000},
        {"next month, under ten badges", 2, 2026, 9, false, true, 0},
        {"next month, box claimed", 2, 2026, 12345, true, true, 0},
        {"same month a year later", 3, 2025, 150, false, true, 1500},
        {"old save, same month", 3, 0, 150, false, false, 0},
        {"old save, other month", 11, 0, 150, false, true, 1500},
    };
    for (const Case& c : cases) {
        // A new record per case also clears willAccordCoin. A roll adds to that amount, so the
        // 100000 of the second case would otherwise turn up in the third.
        info() = BadgeInfo();
        info().activeMonth = c.month;
        info().activeYear = c.year;
        info().grade = 30;
        info().extraBadgeCount = c.extraBadges;
        info().claimedExtraBoxReward = c.boxClaimed;
        info().lastBuyTimeMs = 5;
        info().vipType = 2;
        info().rewardDict["3"] = 1;
        badge->Init();
        EXPECT_EQ(info().activeMonth, 3) << c.name;
        // The year is filled in even without a reset, which brings an old save with year 0 up to
        // date.
        EXPECT_EQ(info().activeYear, 2026) << c.name;
        EXPECT_EQ(info().grade, c.reset ? 0 : 30) << c.name;
        EXPECT_EQ(badge->IsVip(), !c.reset) << c.name;
        EXPECT_EQ(info().rewardDict.empty(), c.reset) << c.name;
        // Ten full badges are worth 100 coins, up to 100000. So 150 badges give 1500, 9 give
        // nothing, and 12345 would give 123400 but stop at the cap.
        EXPECT_EQ(badge->willAccordCoin(), c.willAccordCoin) << c.name;
    }
}

TEST_F(Badge, FirstRunTakesTheMonthAndAPendingGradeUp) {
    // No month is set, so this counts as a first start: Init takes the current month and keeps the
    // badges. Grade 1 then costs 10 of the 25.
    info().badgeCount = 25;
    badge->Init();
    EXPECT_EQ(info().activeMonth, 3);
    EXPECT_EQ(info().grade, 1);
    EXPECT_EQ(info().badgeCount, 15);  // one grade-up per start
}

TEST_F(Badge, RollSavesThePendingPayOutWithTheResetAndPaysItOnce) {
    info().activeMonth = 2;
    info().activeYear = 2026;
    info().grade = 30;
    info().extraBadgeCount = 4321;
    info().lastBuyTimeMs = 5;
    badge->Init();
    // Killed before the home pop-up chain ran: the store already has both.
    const BadgeInfo stored = Stored();
    // No frame has run since Init, so the reset and the pay-out must have been written during Init
    // itself. 4321 badges hold 432 full tens, hence 43200 coins.
    EXPECT_EQ(stored.grade, 0);
    EXPECT_EQ(stored.willAccordCoin, 43200);
    EXPECT_EQ(stored.activeMonth, 3);

    // The next start (same season) reads the saved pay-out and does not add to it.
    info() = stored;
    badge->Init();
    EXPECT_EQ(badge->willAccordCoin(), 43200);
    const int coins = items->GetCoin();
    // Returns the amount paid and clears it, so the second call finds nothing and leaves the
    // balance alone.
    EXPECT_EQ(badge->PayOutWillAccordCoin(), 43200);
    EXPECT_EQ(items->GetCoin(), coins + 43200);
    EXPECT_EQ(badge->PayOutWillAccordCoin(), 0);
    EXPECT_EQ(items->GetCoin(), coins + 43200);
    Frames(1);
    EXPECT_EQ(Stored().willAccordCoin, 0);
}

TEST_F(Badge, TwoRollsBeforeAPayOutKeepBothBoxes) {
    info().activeMonth = 1;
    info().activeYear = 2026;
    info().willAccordCoin = 800;  // January's start paid nothing out yet
    info().grade = 30;
    info().extraBadgeCount = 100;
    badge->Init();
    // The 800 still owed plus 1000 for the ten full tens in 100 badges: a roll adds to the pending
    // amount and does not replace it.
    EXPECT_EQ(badge->willAccordCoin(), 1800);
}

TEST_F(Badge, Wins) {
    struct Case {
        const char* name;
        int grade, badges, extra;
        bool vip;
        int level, difficulty;
        int expectGrade, expectBadges, expectExtra;
    };
    const Case cases[] = {
        {"level 34 earns nothing", 0, 0, 0, false, 34, 2, 0, 0, 0},
        {"level 35, difficulty 2", 0, 0, 0, false, 35, 2, 0, 2, 0},
        {"difficulty 3 completes a grade", 4, 8, 0, false, 120, 3, 5, 1, 0},
        {"one grade-up per win", 10, 25, 0, false, 200, 1, 11, 16, 0},
        {"grade 30 without VIP", 30, 0, 0, false, 200, 3, 30, 0, 0},
        {"grade 30 VIP fills the box", 30, 0, 10010, true, 200, 3, 30, 0, 10013},
    };
    badge->Init();
    for (const Case& c : cases) {
        info().grade = c.grade;
        info().badgeCount = c.badges;
        info().extraBadgeCount = c.extra;
        info().lastBuyTimeMs = c.vip ? 5 : 0;
        // From level 35 on, a win earns as many badges as its difficulty. In the third case 8 + 3
        // makes 11, of which 10 buy grade 5 and 1 is left. The fourth has 26, enough for two
        // grades, but takes one and keeps 16.
        badge->CheckBadgeWhenWin(c.level, c.difficulty);
        EXPECT_EQ(info().grade, c.expectGrade) << c.name;
        EXPECT_EQ(info().badgeCount, c.expectBadges) << c.name;
        EXPECT_EQ(info().extraBadgeCount, c.expectExtra) << c.name;
    }
    // Reads the record the last case left behind: 10013 badges hold 1001 full tens.
    EXPECT_EQ(badge->GetExtraBoxCoin(), 100100);  // shown uncapped
}

TEST_F(Badge, VipTiers) {
    struct Case {
        const char* name;
        std::vector<int> products;
        int grade, extra;
        int expectType, expectGrade, expectExtra;
    };
    const Case cases[] = {
        {"tier 1 leaves the grade", {4001}, 10, 300, 1, 10, 300},
        {"tier 2 at grade 3", {4003}, 3, 0, 2, 28, 0},
        {"tier 2 at grade 10", {4003}, 10, 0, 2, 30, 0},
        {"tier 3 fills the box", {4004}, 10, 300, 3, 30, 10000},
        {"tier 3 keeps a fuller box", {4004}, 30, 12000, 3, 30, 12000},
        {"a lower tier later keeps the higher", {4004, 4001}, 0, 0, 3, 30, 10000},
    };
    badge->Init();
    for (const Case& c : cases) {
        // Tier and purchase time are cleared for each case, because a purchase never lowers the
        // tier and the last one would carry over.
        info().vipType = 0;
        info().lastBuyTimeMs = 0;
        info().grade = c.grade;
        info().extraBadgeCount = c.extra;
        int64_t when = 0;
        for (int product : c.products) {
            // Moves the fixed clock so that each purchase has its own time. Without it the two
            // purchases of the last case could not be told apart.
            eng::WallClock::Advance(1000);
            when = MyTimeUtils::Now();
            badge->ApplyVipProduct(product);
        }
        EXPECT_EQ(info().vipType, c.expectType) << c.name;
        EXPECT_EQ(info().lastBuyTimeMs, when) << c.name;  // renewed by the last purchase
        // Tier 2 adds 25 grades and stops at 30, so 3 becomes 28 and 10 becomes 30. Tier 3 goes
        // straight to 30 and lifts the box to at least 10000 badges.
        EXPECT_EQ(info().grade, c.expectGrade) << c.name;
        EXPECT_EQ(info().extraBadgeCount, c.expectExtra) << c.name;
    }
}

TEST_F(Badge, BoughtBeforeTheTierWasKeptReadsAsTierOne) {
    // Month and year match the clock, so Init does not roll the season and wipe the purchase this
    // test depends on.
    info().activeMonth = 3;
    info().activeYear = 2026;
    info().lastBuyTimeMs = 5;
    badge->Init();
    EXPECT_EQ(info().vipType, 1);
}

TEST_F(Badge, ExtraBox) {
    badge->Init();
    info().grade = 30;
    info().lastBuyTimeMs = 5;
    info().extraBadgeCount = 9999;
    EXPECT_EQ(badge->GetExtraBoxCoin(), 99900);
    // At 9999 badges the claim is refused, although the box already shows a coin value.
    EXPECT_FALSE(badge->ClaimExtraBox());
    info().extraBadgeCount = 15000;
    const int coins = items->GetCoin();
    EXPECT_TRUE(badge->ClaimExtraBox());
    EXPECT_FALSE(badge->ClaimExtraBox());
    EXPECT_EQ(items->GetCoin(), coins + 100000);  // capped, once
    EXPECT_TRUE(info().claimedExtraBoxReward);
    info().lastBuyTimeMs = 0;
    // With the claimed mark cleared again, the missing purchase is the reason left for the
    // refusal.
    info().claimedExtraBoxReward = false;
    EXPECT_FALSE(badge->CanClaimExtraBox());  // not VIP
}

TEST_F(Badge, GradeRewardsAreClaimedOnceAndOnlyWhenReached) {
    badge->Init();
    info().grade = 1;
    int redPoints = 0;
    events->OnBadgeRedPointEvent.Add([&] { ++redPoints; });
    EXPECT_EQ(badge->GetUnclaimedRewardCount(), 2);  // grades 0 and 1, free only
    EXPECT_EQ(badge->GetVipState(1), RewardState::UnFinish);
    EXPECT_EQ(badge->GetFreeState(2), RewardState::UnFinish);
    // Grade 2 is not reached yet, and the VIP side of grade 1 has not been bought. Neither refusal
    // may raise the red point event counted below.
    EXPECT_FALSE(badge->ClaimFreeReward(2));
    EXPECT_FALSE(badge->ClaimVipReward(1));

    const int coins = items->GetCoin();
    EXPECT_TRUE(badge->ClaimFreeReward(1));
    EXPECT_FALSE(badge->ClaimFreeReward(1));
    EXPECT_EQ(items->GetCoin(), coins + 50);
    EXPECT_EQ(badge->GetFreeState(1), RewardState::Claimed);
    EXPECT_EQ(redPoints, 1);
    Frames(1);
    EXPECT_EQ(Stored().rewardDict.at("1"), 1);  // the mark is saved with the grant

    badge->ApplyVipProduct(4001);
    EXPECT_EQ(badge->GetUnclaimedRewardCount(), 3);  // free 0, VIP 0 and 1
    EXPECT_TRUE(badge->ClaimVipReward(1));
    EXPECT_EQ(items->GetPropCount(3003), 1);
    // One number per grade holds both claims: 1 for the free side plus 2 for the VIP side.
    EXPECT_EQ(info().rewardDict.at("1"), 3);
    EXPECT_EQ(badge->GetUnclaimedRewardCount(), 2);
}

TEST_F(Badge, GradeFill) {
    badge->Init();
    info().grade = 4;
    info().badgeCount = 4;
    // Measured against the row of the next grade: 4 badges out of the 10 that grade 5 costs.
    EXPECT_FLOAT_EQ(badge->GetGradeProgress(), 0.4f);
    EXPECT_EQ(badge->GetNextGradeExp(), 10);
    config->blockPassConfigs[5].exp = 0;  // a table row asking for nothing: full, no division
    EXPECT_FLOAT_EQ(badge->GetGradeProgress(), 1.0f);
    // Grade 30 is the last row, so there is no next price to divide by: the bar is full and the
    // price reads 0.
    info().grade = 30;
    EXPECT_FLOAT_EQ(badge->GetGradeProgress(), 1.0f);
    EXPECT_EQ(badge->GetNextGradeExp(), 0);
}

TEST_F(Badge, ASecondManagerIsRefused) {
    try {
        // The fixture already holds a live BadgeMgr, so the constructor has to throw before FAIL
        // is reached.
        BadgeMgr second;
        FAIL() << "a second BadgeMgr was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "===>BadgeMgr Already Exist!");
    }
}

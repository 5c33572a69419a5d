// The two timed activities: the endless treasure's chain and the saving
// pot, each inside a window of the remote config, with a fixed clock.
#include "ServicesFixture.h"
#include "core/App.h"
#include "core/DontDestroy.h"
#include "core/JsonRecord.h"
#include "game/AppPuzzleServices.h"
#include "net/OnlineConfig.h"

namespace {
constexpr const char* kStart = "2026-03-01 00:00:00";
constexpr const char* kEnd = "2026-03-31 23:59:59";
}  // namespace

// Starts each test with a five-step chain, a level above both start levels and both windows open
// on the same dates. Tests then change only the part they are about, through Window or by writing
// to the live records.
class Activities : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Free, paid 6001, free, paid 6002, free.
        config->allEndlessData.clear();
        const int products[] = {0, 6001, 0, 6002, 0};
        for (int i = 0; i < 5; ++i) {
            EndlessItemData row;
            row.endlessId = i + 1;
            row.productId = products[i];
            // Step n pays 10 * n coins, so a change in the coin total shows which step was
            // granted: 10 for step 1, 30 for step 3.
            row.rewardList = {{RewardID::Coin, 10 * (i + 1)}};
            config->allEndlessData.push_back(row);
        }
        DataReady();
        DataMgr::SetLevel(120);
        Window(1, kStart, kEnd, 1, kStart, kEnd);
    }
    // The online config set by Window is held in statics and would otherwise carry over into the
    // next test.
    void TearDown() override { DontDestroy::ResetStatics(); }

    // Replaces the whole online config, so a test about one activity still has to pass the other's
    // values. The start levels are fixed at 100 for the chain and 45 for the pot.
    void Window(int endlessId, const char* endlessStart, const char* endlessEnd, int potId,
                const char* potStart, const char* potEnd) {
        OnlineConfig c;
        c.endlessTeasureID = endlessId;
        c.endlessTeasureStartTime = endlessStart;
        c.endlessTeasureEndTime = endlessEnd;
        c.endlessTeasureStartLv = 100;
        c.piggyBankID = potId;
        c.piggyBankStartTime = potStart;
        c.piggyBankEndTime = potEnd;
        c.piggyBankStartLv = 45;
        DontDestroy::SetOnlineConfig(c);
    }
    EndlessInfo& chain() { return data().endlessInfo; }
    SavingPotInfo& potInfo() { return data().savingPotInfo; }
    // Parses what has reached the store, which tells a saved change from one that exists only in
    // memory.
    GameData Stored() { return jsonrec::Parse<GameData>(store->GetString(DataMgr::kPrefGameData)); }
};

TEST_F(Activities, EndlessWindows) {
    struct Case {
        const char* name;
        int savedId;
        int configId;
        const char* start;
        const char* end;
        int level;
        bool enabled;
        // Separate from enabled because the two can differ: at level 99 a newer id inside its
        // window still resets the chain, although the activity stays closed. Outside the window, a
        // newer id resets nothing.
        bool restarted;
    };
    const Case cases[] = {
        {"same id keeps the chain", 1, 1, kStart, kEnd, 120, true, false},
        {"newer id restarts", 1, 2, kStart, kEnd, 120, true, true},
        {"older id keeps the chain", 3, 2, kStart, kEnd, 120, true, false},
        {"newer id outside the window", 1, 2, "2026-04-01 00:00:00", "2026-04-30 23:59:59", 120,
         false, false},
        {"below the start level", 1, 2, kStart, kEnd, 99, false, true},
        {"id 0", 1, 0, kStart, kEnd, 120, false, false},
        {"unreadable end", 1, 2, kStart, "soon", 120, false, false},
    };
    for (const Case& c : cases) {
        // Each case begins with a used chain, two steps claimed and the popup flag set, so a
        // restart shows up in every field checked below.
        chain() = EndlessInfo();
        chain().curActivityId = c.savedId;
        chain().claimedCount = 2;
        chain().purchasedList = {6001};
        chain().poped = true;
        Window(c.configId, c.start, c.end, 1, kStart, kEnd);
        DataMgr::SetLevel(c.level);
        endless->Check();
        EXPECT_EQ(endless->activityEnable(), c.enabled) << c.name;
        EXPECT_EQ(chain().claimedCount, c.restarted ? 0 : 2) << c.name;
        EXPECT_EQ(chain().poped, !c.restarted) << c.name;
        // The id moves only with a restart; a saved 3 against a configured 2 stays 3.
        EXPECT_EQ(chain().curActivityId, c.restarted ? c.configId : c.savedId) << c.name;
    }
}

TEST_F(Activities, EndlessRestTimeAtTheEnd) {
    // One minute before midnight leaves 59 seconds, because the window ends at 23:59:59. The later
    // clock values sit exactly on that end and one second past it.
    eng::WallClock::SetFixed(LocalMs(2026, 3, 31, 23, 59, 0));
    endless->Check();
    EXPECT_EQ(endless->GetActivityRestTimeSeconds(), 59);
    eng::WallClock::SetFixed(LocalMs(2026, 3, 31, 23, 59, 59));
    endless->Check();
    EXPECT_TRUE(endless->activityEnable());  // the end bound is inclusive
    EXPECT_EQ(endless->GetActivityRestTimeSeconds(), 0);
    eng::WallClock::SetFixed(LocalMs(2026, 4, 1, 0, 0, 0));
    endless->Check();
    EXPECT_FALSE(endless->activityEnable());
    EXPECT_EQ(endless->GetActivityRestTimeSeconds(), 0);
}

TEST_F(Activities, EndlessChainIsClaimedInOrder) {
    endless->Check();
    int redPoints = 0;
    // Counts the notifications, which are expected once for the free claim and once more for the
    // delivered purchase.
    endless->OnEndlessRedPointEvent.Add([&] { ++redPoints; });
    const int coins = items->GetCoin();
    EXPECT_TRUE(endless->HasClaimable());
    EXPECT_TRUE(endless->ClaimNextStep());  // step 1, free
    EXPECT_EQ(items->GetCoin(), coins + 10);
    EXPECT_EQ(redPoints, 1);
    // Step 2 must be bought: no free claim skips it.
    EXPECT_FALSE(endless->HasClaimable());
    EXPECT_FALSE(endless->ClaimNextStep());
    EXPECT_EQ(endless->GetClaimedCount(), 1);
    // The list is indexed from 0, so entry 1 is step 2.
    EXPECT_EQ(endless->GetStepState(config->allEndlessData[1]), RewardState::UnFinish);
    EXPECT_EQ(endless->GetStepState(config->allEndlessData[0]), RewardState::Claimed);

    EXPECT_TRUE(endless->OnProductDelivered(6001));  // the purchase is the claim of step 2
    EXPECT_EQ(endless->GetClaimedCount(), 2);
    EXPECT_EQ(redPoints, 2);
    EXPECT_EQ(items->GetCoin(), coins + 10);  // the delivery grants the goods, not the chain
    EXPECT_EQ(Stored().endlessInfo.claimedCount, 2);  // saved at once
    EXPECT_TRUE(endless->HasClaimable());             // step 3 is free
    EXPECT_EQ(endless->GetStepState(config->allEndlessData[2]), RewardState::FinishUnClaimed);
}

TEST_F(Activities, EndlessDeliveriesOutOfOrderOrTwiceSkipNothing) {
    endless->Check();
    // The count of claimed steps is also the index of the next one: 1 points at the second row,
    // which sells 6001.
    chain().claimedCount = 1;  // step 2 (6001) is next
    struct Case {
        const char* name;
        int product;
        bool counted;
        int claimed;
    };
    const Case cases[] = {
        {"a later step's product", 6002, false, 1},
        {"the next step's product", 6001, true, 2},
        {"the same order delivered twice", 6001, false, 2},
    };
    // The cases run on one chain without a reset, so their order matters: the count goes 1, 2, 2,
    // and the third row is a duplicate only because the second was counted.
    for (const Case& c : cases) {
        EXPECT_EQ(endless->OnProductDelivered(c.product), c.counted) << c.name;
        EXPECT_EQ(endless->GetClaimedCount(), c.claimed) << c.name;
    }
    // Holds 6001 once, so neither the early 6002 nor the repeated delivery was recorded.
    EXPECT_EQ(chain().purchasedList, std::vector<int>{6001});
    EXPECT_TRUE(endless->ClaimNextStep());  // step 3, free
    // 6001 again, now with 6002 next: still nothing.
    EXPECT_FALSE(endless->OnProductDelivered(6001));
    EXPECT_EQ(endless->GetClaimedCount(), 3);
}

TEST_F(Activities, EndlessBoughtStepCountsAsClaimed) {
    endless->Check();
    // A record that holds the purchase of step 2 (6001) but not its count.
    chain().claimedCount = 1;
    chain().purchasedList = {6001};
    const int coins = items->GetCoin();
    // The purchase list alone makes the step read as claimed, even while the count still stands at
    // 1.
    EXPECT_EQ(endless->GetStepState(config->allEndlessData[1]), RewardState::Claimed);
    EXPECT_FALSE(endless->HasClaimable());
    EXPECT_FALSE(endless->ClaimNextStep());  // the bought list is never granted by the chain
    EXPECT_EQ(items->GetCoin(), coins);
    endless->Check();  // the home page's check moves the count past it
    EXPECT_EQ(endless->GetClaimedCount(), 2);
    EXPECT_TRUE(endless->ClaimNextStep());  // step 3
    // Only step 3's 30 coins arrive; step 2's 20 never show up in the total.
    EXPECT_EQ(items->GetCoin(), coins + 30);
    EXPECT_EQ(Stored().endlessInfo.claimedCount, 3);  // saved with the grant
}

TEST_F(Activities, EndlessAllClaimedHasNothingLeft) {
    endless->Check();
    // Equal to the number of rows, so there is no next row to look at and GetNextStep has to
    // return null.
    chain().claimedCount = 5;
    EXPECT_FALSE(endless->HasClaimable());
    EXPECT_EQ(endless->GetNextStep(), nullptr);
    EXPECT_FALSE(endless->ClaimNextStep());
}

TEST_F(Activities, PotWindowsAndCoins) {
    struct Case {
        const char* name;
        int savedId, configId;
        const char* start;
        const char* end;
        int level;
        int expectCoins;  // after one win of 200 from 1000
        int expectBought;
    };
    // The three coin results tell the outcomes apart: 1200 is the old pot plus a win, 200 a pot
    // emptied first, and 1000 a win that was not collected. Levels 45 and 44 test the start level
    // from both sides and show that it is inclusive. Outside the window a newer id does not empty
    // the pot.
    const Case cases[] = {
        {"same period", 1, 1, kStart, kEnd, 45, 1200, 2},
        {"new period empties the pot", 1, 2, kStart, kEnd, 45, 200, 0},
        {"older id keeps the pot", 3, 2, kStart, kEnd, 45, 1200, 2},
        {"below the start level", 1, 1, kStart, kEnd, 44, 1000, 2},
        {"outside the window", 1, 2, "2026-02-01 00:00:00", "2026-02-28 23:59:59", 45, 1000, 2},
        {"id 0", 1, 0, kStart, kEnd, 45, 1000, 2},
    };
    for (const Case& c : cases) {
        potInfo() = SavingPotInfo();
        potInfo().curActivityId = c.savedId;
        potInfo().coinInPot = 1000;
        potInfo().buyCount = 2;
        // The chain's window stays the same in every case; only the pot's values vary.
        Window(1, kStart, kEnd, c.configId, c.start, c.end);
        DataMgr::SetLevel(c.level);
        pot->Check();
        pot->CollectionCoin(SavingPotMgr::kCoinPerWin);
        EXPECT_EQ(pot->GetCoinInPot(), c.expectCoins) << c.name;
        EXPECT_EQ(pot->GetBuyCount(), c.expectBought) << c.name;
    }
}

TEST_F(Activities, PotCollectsAtTheEndTimeAndNotBeforeTheFirstCheck) {
    eng::WallClock::SetFixed(LocalMs(2026, 3, 31, 23, 59, 59));
    // Collecting relies on state that Check sets, so the same call on the same second adds nothing
    // before it and 200 after it.
    pot->CollectionCoin(200);  // no check yet: the window reads as closed
    EXPECT_EQ(pot->GetCoinInPot(), 0);
    pot->Check();
    pot->CollectionCoin(200);
    EXPECT_EQ(pot->GetCoinInPot(), 200);
}

TEST_F(Activities, PotStages) {
    struct Case {
        const char* name;
        int bought;
        int product;
        int expectBought;
    };
    // A purchase counts only when its product belongs to the stage right after the ones already
    // bought. With 1 bought, 9002 gives 2; with 3 bought, a late 9001 leaves 3. Repeated
    // deliveries therefore cannot move the count forward.
    const Case cases[] = {
        {"first stage", 0, 9001, 1},
        {"the next stage", 1, 9002, 2},
        {"a duplicate of the last stage", 2, 9002, 2},
        {"a late duplicate of an earlier stage", 3, 9001, 3},
        {"the last stage", 3, 9004, 4},
        {"not a stage product", 1, 9005, 1},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, so unlike the chain's delivery test these rows do not depend
        // on their order.
        potInfo().buyCount = c.bought;
        pot->OnStagePurchased(c.product);
        EXPECT_EQ(potInfo().buyCount, c.expectBought) << c.name;
    }
}

TEST_F(Activities, PotRedPoint) {
    struct Case {
        const char* name;
        int coins, bought;
        bool openedToday;
        bool red;
    };
    // The first two rows sit on either side of stage 1's price: 2799 is short and 2800 is enough.
    // The last two make sure that a count of 4 or more finds no further stage, however many coins
    // are in the pot.
    const Case cases[] = {
        {"short of stage 1", 2799, 0, false, false},
        {"stage 1 affordable", 2800, 0, false, true},
        {"opened today", 2800, 0, true, false},
        {"stage 2 affordable", 6000, 1, false, true},
        {"all four bought", 99999, 4, false, false},
        {"a stored count past 4", 99999, 7, false, false},
    };
    for (const Case& c : cases) {
        potInfo().coinInPot = c.coins;
        potInfo().buyCount = c.bought;
        potInfo().dailyOpendSavingPot = c.openedToday;
        EXPECT_EQ(pot->HasRedPoint(), c.red) << c.name;
    }
}

// A won level through the puzzle's services: badges by the level's real
// difficulty and 200 coins in the running pot, both still there after a restart.
TEST_F(Activities, AWinCreditsBadgesAndThePotAndBothSurviveARestart) {
    config->blockPassConfigs.assign(31, BlockPassConfig{0, 10, {}, {}});
    LevelDataItem row;
    row.level = 35;
    row.difficult = 2;
    config->levelDataDict[35] = row;
    // Exactly the pot's start level, and the Check that follows opens the pot; without both, the
    // 200 coins below would not be collected.
    DataMgr::SetLevel(45);
    pot->Check();
    AppPuzzleServices services;
    // An assertion that stops the test, since the badge count expected at the end depends on this
    // difficulty.
    ASSERT_EQ(services.LevelDifficulty(35), 2);
    services.CheckBadgeWhenWin(35, services.LevelDifficulty(35));
    services.CollectSavingPotCoin(200);
    services.Save();

    // Shutting down and initialising again makes the checks below read a record loaded anew
    // instead of the one just changed.
    DataMgr::Shutdown();
    DataMgr::Init();
    EXPECT_EQ(DataMgr::GameData().badgeInfo.badgeCount, 2);
    EXPECT_EQ(DataMgr::GameData().savingPotInfo.coinInPot, 200);
    // Rebind what the fixture's managers hold before they are torn down.
    DataReady();
}

/*
 * Checks the daily race: joining, logging wins and losses, the state shown after a level or at
 * start-up, the prize and the simulated field of racers. A result goes through two steps:
 * LogWinData or LogFailData stores it as pending, and DoNormalCalculateInRacingUnderway, or Check
 * at start-up, applies it. The pending result is part of the save, so it survives a restart. The
 * tests place events in the past by moving the wall clock back, acting, and moving it forward by
 * the same amount.
 */
#include <numeric>

#include "ServicesFixture.h"
#include "core/DontDestroy.h"
#include "game/AppPuzzleServices.h"

namespace {
constexpr int64_t kMin = 60'000;
}

// A player at the racing level (80 by the default remote config) on
// Wednesday 2026-03-11 10:00, with the items bound.
class Racing : public ServicesTest {
  protected:
    // The level is set and the data made ready before Init, so the manager starts with an eligible
    // player. The statics of DontDestroy are reset here and in TearDown, since one test replaces
    // the remote config kept there.
    void SetUp() override {
        ServicesTest::SetUp();
        DontDestroy::ResetStatics();
        DataMgr::SetLevel(80);
        DataReady();
        racing->Init();
    }
    void TearDown() override { DontDestroy::ResetStatics(); }
    // Looks the record up at each call; a reference held across DataMgr::Shutdown would not
    // survive the restart test.
    RaceInfo& race() { return data().raceInfo; }
    // Joined `agoMs` before now with `wins` already applied.
    void Joined(int64_t agoMs, int wins = 0) {
        // JoinIn stamps the current time, so the clock is wound back for it and restored
        // afterwards. The wins are written last, after the join has set up its fresh race.
        eng::WallClock::Advance(-agoMs);
        racing->JoinIn();
        eng::WallClock::Advance(agoMs);
        race().winCount = wins;
    }
};

TEST_F(Racing, StatesOverADay) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        From from;
        NewRaceState expect;
    };
    const Case cases[] = {
        {"never joined", [] {}, From::GameWin, NewRaceState::Reset},
        {"joined yesterday", [this] { Joined(11 * 60 * kMin, 4); }, From::Boot,
         NewRaceState::Reset},
        {"running", [this] { Joined(5 * kMin, 3); }, From::GameWin, NewRaceState::UnderWay},
        {"pending win after a level",
         [this] {
             // The win is pending when Check runs, and a pending result doesn't change the answer
             // that the race is under way.
             Joined(5 * kMin, 3);
             racing->LogWinData();
         },
         From::GameWin, NewRaceState::UnderWay},
        {"finished",
         [this] {
             Joined(5 * kMin, 10);
             race().finished = true;
         },
         From::GameWin, NewRaceState::Finished},
        // The loss shows on the race board before the cool-down does.
        {"loss not shown yet",
         [this] {
             Joined(5 * kMin, 3);
             // The loss is logged but not applied, so the state is still UnderWay and the board
             // can show it first.
             racing->LogFailData();
         },
         From::GameFailed, NewRaceState::UnderWay},
        {"loss shown, inside the cool-down",
         [this] {
             Joined(40 * kMin, 3);
             // Puts the loss at 9:31, 29 minutes ago, and then applies it: inside the 30-minute
             // cool-down by one minute.
             eng::WallClock::Advance(-29 * kMin);
             racing->LogFailData();
             eng::WallClock::Advance(29 * kMin);
             racing->DoNormalCalculateInRacingUnderway();
         },
         From::GameWin, NewRaceState::CD},
        {"cool-down over at 30:00 exactly",
         [this] {
             Joined(40 * kMin, 3);
             // The loss is exactly 30 minutes old, which already counts as over; the limit itself
             // is outside the cool-down.
             eng::WallClock::Advance(-30 * kMin);
             racing->LogFailData();
             eng::WallClock::Advance(30 * kMin);
             racing->DoNormalCalculateInRacingUnderway();
         },
         From::GameWin, NewRaceState::Reset},
        // Closed after the loss: the next start shows the cool-down at once.
        {"pending loss at start-up, long ago",
         [this] {
             // Joined at 5:00 and lost at 6:00 on the same day, so the day's change plays no part.
             // By the clock the cool-down ended long ago, yet Check answers CD because the loss
             // has not been shown.
             Joined(300 * kMin, 3);
             eng::WallClock::Advance(-240 * kMin);
             racing->LogFailData();
             eng::WallClock::Advance(240 * kMin);
         },
         From::Boot, NewRaceState::CD},
        {"pending win at start-up",
         [this] {
             Joined(5 * kMin, 3);
             racing->LogWinData();
         },
         From::Boot, NewRaceState::UnderWay},
    };
    for (const Case& c : cases) {
        // Every case starts from an empty record, so what an earlier one logged can't leak into
        // the next.
        race() = RaceInfo();
        c.arrange();
        EXPECT_EQ(racing->Check(c.from), c.expect) << c.name;
    }
}

TEST_F(Racing, ANewDayForgetsTheRaceAndTheTriesButACooledDownOneKeepsThem) {
    // The try counted by this join belongs to yesterday, so the reset clears it together with the
    // race.
    Joined(11 * 60 * kMin, 4);  // yesterday 23:00
    EXPECT_EQ(racing->Check(From::Boot), NewRaceState::Reset);
    EXPECT_EQ(race().lastJoinTimeMs, 0);
    EXPECT_EQ(race().winCount, 0);
    EXPECT_EQ(race().dailyTryCount, 0);

    Joined(40 * kMin, 2);
    // The loss lies 35 minutes back, past the cool-down, but on the same day. The reset then
    // clears the loss and the interruption and keeps the one try used today.
    eng::WallClock::Advance(-35 * kMin);
    racing->LogFailData();
    eng::WallClock::Advance(35 * kMin);
    racing->DoNormalCalculateInRacingUnderway();
    EXPECT_EQ(racing->Check(From::GameWin), NewRaceState::Reset);
    EXPECT_EQ(race().dailyTryCount, 1);
    EXPECT_EQ(race().lastFailedTimeMs, 0);
    EXPECT_FALSE(race().interrupt);
}

TEST_F(Racing, APendingLossAtStartUpShowsTheCoolDownOnceThenTheClockRules) {
    Joined(300 * kMin, 3);
    eng::WallClock::Advance(-240 * kMin);
    racing->LogFailData();
    eng::WallClock::Advance(240 * kMin);
    // This check applies the pending loss, which clears the wins and the pending mark. With
    // nothing pending, the second check goes by the clock: 240 minutes are more than 30, so the
    // race resets.
    EXPECT_EQ(racing->Check(From::Boot), NewRaceState::CD);
    EXPECT_EQ(race().winCount, 0);
    EXPECT_EQ(race().newState, 0);
    EXPECT_EQ(racing->Check(From::Boot), NewRaceState::Reset);
}

TEST_F(Racing, ResultsCountOnlyForARaceRunningToday) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"below the racing level",
         [this] {
             Joined(5 * kMin, 2);
             DataMgr::SetLevel(79);
         }},
        {"never joined", [] {}},
        {"joined yesterday", [this] { Joined(11 * 60 * kMin, 2); }},
        {"finished",
         [this] {
             Joined(5 * kMin, 10);
             race().finished = true;
         }},
        {"after a loss",
         [this] {
             Joined(5 * kMin, 2);
             racing->LogFailData();
             racing->DoNormalCalculateInRacingUnderway();
         }},
    };
    for (const Case& c : cases) {
        race() = RaceInfo();
        DataMgr::SetLevel(80);
        c.arrange();
        // A copy and not a reference, or the comparison below would hold whatever the two calls
        // changed.
        const RaceInfo before = race();
        // Both results are tried on each case, and neither may leave a mark. In the last case the
        // loss already applied must keep its time, or the cool-down would start anew.
        racing->LogWinData();
        racing->LogFailData();
        EXPECT_EQ(race().newState, before.newState) << c.name;
        EXPECT_EQ(race().lastFailedTimeMs, before.lastFailedTimeMs) << c.name;
        EXPECT_EQ(race().interrupt, before.interrupt) << c.name;
    }
}

TEST_F(Racing, WinAndLossAreLoggedPendingAndReported) {
    Joined(5 * kMin, 3);
    // Logging only marks the result. The count goes up when the result is applied, and applying
    // clears the mark, so a second call can't count the same win twice.
    racing->LogWinData();
    EXPECT_EQ(race().newState, RacingMgr::kNextIsWin);
    EXPECT_EQ(race().winCount, 3);  // rises only when the result is shown
    racing->DoNormalCalculateInRacingUnderway();
    EXPECT_EQ(race().winCount, 4);
    EXPECT_EQ(race().newState, 0);
    racing->DoNormalCalculateInRacingUnderway();  // nothing pending: nothing changes
    EXPECT_EQ(race().winCount, 4);

    racing->LogFailData();
    EXPECT_EQ(race().newState, RacingMgr::kNextIsFail);
    // A loss stamps its time and sets the interruption at once, while the wins stay until it is
    // applied. The cool-down thus runs from the loss itself and not from when it is shown.
    EXPECT_EQ(race().lastFailedTimeMs, MyTimeUtils::Now());
    EXPECT_TRUE(race().interrupt);
    racing->DoNormalCalculateInRacingUnderway();
    EXPECT_EQ(race().winCount, 0);

    std::vector<std::string> seen;
    for (const auto& e : reports) seen.push_back(e.key + " " + e.value);
    // Both reports say 4 for different reasons: the win is reported at 3 wins and includes itself,
    // while the loss is reported at 4 wins and adds nothing. Joining sends an empty value, hence
    // the trailing space.
    EXPECT_EQ(seen, (std::vector<std::string>{"water_racing_jion ",
                                              R"(water_racing_passlevel {"level_count":4})",
                                              R"(water_racing_failedlevel {"level_count":4})"}));
}

TEST_F(Racing, WinningStreakOfTheRunningRace) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int expect;
    };
    // The streak doesn't look at the day: a race joined 30 hours ago still gives 4, although Check
    // would reset it. Never joined, interrupted, finished or below the level give 0 whatever
    // winCount holds.
    const Case cases[] = {
        {"running", [this] { Joined(5 * kMin, 4); }, 4},
        {"joined on an earlier day", [this] { Joined(30 * 60 * kMin, 4); }, 4},
        {"never joined", [this] { race().winCount = 4; }, 0},
        {"interrupted",
         [this] {
             Joined(5 * kMin, 4);
             race().interrupt = true;
         },
         0},
        {"finished",
         [this] {
             Joined(5 * kMin, 10);
             race().finished = true;
         },
         0},
        {"below the racing level",
         [this] {
             Joined(5 * kMin, 4);
             DataMgr::SetLevel(79);
         },
         0},
    };
    for (const Case& c : cases) {
        race() = RaceInfo();
        // The last case lowers the level, so each round sets it again.
        DataMgr::SetLevel(80);
        c.arrange();
        EXPECT_EQ(racing->GetWinningStreak(), c.expect) << c.name;
    }
}

// The tenth win applied at start-up pays what the prize screen would have
// paid, tells the coin counters and finishes the race the same way.
TEST_F(Racing, ATenthWinAppliedAtStartUpPaysTheLivePrize) {
    // Nine wins plus the pending one make the ten that finish a race.
    Joined(5 * kMin, 9);
    race().totalFinishedCount = 2;
    race().personList = {100, 90, 80, 70, 60, 50, 40, 30, 25, 20, 16};
    race().lastPassedPersonCount = 16;
    racing->LogWinData();
    // Starts at a value no coin total has, so a missing notification shows as -1.
    int heard = -1;
    events->OnCoinChangedEvent.Add([&](int coins) { heard = coins; });

    EXPECT_EQ(racing->Check(From::Boot), NewRaceState::Finished);
    EXPECT_EQ(race().winCount, 10);
    EXPECT_TRUE(race().finished);
    EXPECT_EQ(race().totalFinishedCount, 3);
    // 16 racers are left, and 10000 / 16 = 625.
    EXPECT_EQ(items->GetCoin(), 10000 / 16);
    EXPECT_EQ(heard, 625);
    EXPECT_TRUE(log.Contains("==>[RacingMgr::Init] 水上竞速奖励!"));
    // The finished notice divides by the same count.
    EXPECT_EQ(10000 / race().lastPassedPersonCount, 625);
    // The race is now finished with nothing pending, so another start must not pay again; the
    // coins stay at 625.
    EXPECT_EQ(racing->Check(From::Boot), NewRaceState::Finished);
    EXPECT_EQ(items->GetCoin(), 625);
}

TEST_F(Racing, PrizeSharesTenThousandAmongTheRacersLeft) {
    struct Case {
        int left, coins;
    };
    // The share is 10000 divided by the last entry of the list. With 0 racers left the answer is
    // 0, so the division must not be reached.
    for (const Case c : {Case{10, 1000}, Case{16, 625}, Case{20, 500}, Case{0, 0}}) {
        race().personList = {100, 90, 80, 70, 60, 50, 40, 30, 25, 20, c.left};
        EXPECT_EQ(racing->GetPrizeCoins(), c.coins) << c.left;
    }
    race().finished = false;
    race().totalFinishedCount = 0;
    const int coins = items->GetCoin();
    race().personList.back() = 16;
    // Paying does more than add the coins: it also marks the race finished and raises the total,
    // which decides whether the next field counts as a first race.
    EXPECT_EQ(racing->PayPrize(), 625);
    EXPECT_EQ(items->GetCoin(), coins + 625);
    EXPECT_TRUE(race().finished);
    EXPECT_EQ(race().totalFinishedCount, 1);
}

TEST_F(Racing, RestPersonClampsTheStepAndDrawsAMissingField) {
    race().personList = {100, 91, 82, 73, 64, 55, 46, 37, 28, 19, 12};
    // The step is an index into the 11 entries and is held to 0..10: -1 reads the first entry,
    // 100, and 12 reads the last, 12.
    EXPECT_EQ(race().GetRestPerson(-1), 100);
    EXPECT_EQ(race().GetRestPerson(4), 64);
    EXPECT_EQ(race().GetRestPerson(12), 12);
    race().personList.clear();
    race().totalFinishedCount = 0;
    // With an empty list a field is drawn on demand. No race has been finished yet, so it is a
    // first field, which ends at exactly 10, and the value returned is also stored as
    // lastPassedPersonCount.
    EXPECT_EQ(race().GetRestPerson(10), 10);
    EXPECT_EQ(race().personList.size(), 11u);
    EXPECT_EQ(race().lastPassedPersonCount, 10);
}

TEST_F(Racing, SimulatedFieldsLoseAtLeastOneRacerAStep) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // Seeding makes a failure repeatable with the number printed beside it.
        eng::Random::Seed(seed);
        for (bool first : {true, false}) {
            const std::vector<int> list = RaceInfo::RandomPersonList(first);
            ASSERT_EQ(list.size(), 11u);
            EXPECT_EQ(list.front(), 100);
            // Strictly falling, so every win visibly puts someone out. The size is asserted before
            // this, as front() and back() need a list that isn't empty.
            for (size_t k = 1; k < list.size(); ++k) ASSERT_LT(list[k], list[k - 1]) << seed;
            // The first race ends at 10 racers, so its prize is 10000 / 10 = 1000 coins; later
            // fields may end anywhere from 10 to 20, which gives 500 to 1000.
            if (first)
                EXPECT_EQ(list.back(), 10) << seed;
            else
                EXPECT_TRUE(list.back() >= 10 && list.back() <= 20) << seed << " " << list.back();
        }
    }
}

TEST_F(Racing, JoiningStartsAFreshFieldAndCountsTheTry) {
    race().totalFinishedCount = 0;
    // Traces of an earlier loss, which joining has to clear or the new race would count as
    // interrupted from its start.
    race().lastFailedTimeMs = 5;
    race().interrupt = true;
    racing->JoinIn();
    EXPECT_EQ(race().lastJoinTimeMs, MyTimeUtils::Now());
    EXPECT_EQ(race().lastFailedTimeMs, 0);
    EXPECT_FALSE(race().interrupt);
    EXPECT_EQ(race().dailyTryCount, 1);
    EXPECT_EQ(race().lastPassedPersonCount, 10);  // the first race ever
    EXPECT_EQ(race().personList.back(), 10);

    // The reset forgets the join but keeps the day's tries, so it doesn't give a try back.
    racing->ResetForTest();
    EXPECT_EQ(race().lastJoinTimeMs, 0);
    EXPECT_EQ(race().dailyTryCount, 1);
}

// A won level (through the puzzle's services) leaves its result in the
// save; the next start applies it.
TEST_F(Racing, APendingWinSurvivesARestart) {
    Joined(5 * kMin, 3);
    AppPuzzleServices services;
    services.LogRacingWin();
    // Saved before the shutdown, so what Init reads back is the pending win and not a value left
    // in memory.
    services.Save();
    DataMgr::Shutdown();
    DataMgr::Init();
    EXPECT_EQ(race().newState, RacingMgr::kNextIsWin);
    // Start-up applies the win, 3 to 4, and clears the mark; four wins are short of ten, so the
    // race goes on.
    EXPECT_EQ(racing->Check(From::Boot), NewRaceState::UnderWay);
    EXPECT_EQ(race().winCount, 4);
    EXPECT_EQ(race().newState, 0);
    DataReady();  // rebind the items before the fixture tears them down
}

TEST_F(Racing, ASecondManagerIsRefused) {
    auto* other = eng::GameObject::Create("Other");
    // Caught by hand because the message is compared as well as the type. Reaching ADD_FAILURE
    // means that the second manager was accepted.
    try {
        other->AddComponent<RacingMgr>();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "===>RacingMgr already exists!");
    }
    // The refused manager must not have replaced the first one on its way out.
    EXPECT_EQ(RacingMgr::Instance(), racing);
}

TEST_F(Racing, OpensFromTheRemoteConfigsLevel) {
    EXPECT_TRUE(racing->IsOpen());  // 80 by default
    DataMgr::SetLevel(79);
    EXPECT_FALSE(racing->IsOpen());
    OnlineConfig config;
    std::string error;
    ASSERT_TRUE(OnlineConfig::Parse(R"({"waterRacingStartLevel": 50})", config, error)) << error;
    // The new level counts from the next IsOpen call, without another Init. The start level itself
    // is included: 50 is open and 49 is not.
    DontDestroy::SetOnlineConfig(config);
    DataMgr::SetLevel(50);
    EXPECT_TRUE(racing->IsOpen());
    DataMgr::SetLevel(49);
    EXPECT_FALSE(racing->IsOpen());
}

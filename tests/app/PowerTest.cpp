/*
 * Checks how energy recovers over time, is spent and becomes infinite for a while. Most tests
 * write the saved record directly, let the manager catch up or tick, and compare the units, the
 * begin time of recovery and the countdown. The wall clock, moved by WallClock::Advance, drives
 * the catch-up, while engine.RunFor drives the ticking countdown. The numbers rest on a cap of 5
 * units and one unit every 30 minutes.
 */
#include <limits>

#include "ServicesFixture.h"

namespace {
constexpr int64_t kMin = 60'000;
}

class Power : public ServicesTest {
  protected:
    // Energy and recovery start as saved, then the data-ready catch-up.
    void Start(int units, int64_t beginAgoMs) {
        data().powerInfo.power = units;
        data().powerInfo.autoRecoveryBeginTimeMs = MyTimeUtils::Now() - beginAgoMs;
        DataReady();
    }
};

TEST_F(Power, CatchUp) {
    struct Case {
        const char* name;
        int units;
        int64_t beginAgo;
        int expectUnits;
        int64_t expectBeginAgo;
        int expectCountDown;
    };
    // With 70 minutes gone, two intervals of 30 are credited and the begin time moves up by 60,
    // leaving 10 minutes of progress. From 2 units that gives 4 with 20 minutes to go; from 3 it
    // gives 5, where the countdown rests at 1800. At or above the cap the begin time isn't
    // touched.
    const Case cases[] = {
        {"capped", 3, 70 * kMin, 5, 10 * kMin, 1800},
        {"two intervals", 2, 70 * kMin, 4, 10 * kMin, 20 * 60},
        {"full", 5, 0, 5, 0, 1800},
        {"above the cap", 8, 90 * kMin, 8, 90 * kMin, 1800},
        // The clock was set back an hour and a half: nothing is taken away.
        {"clock set back", 2, -90 * kMin, 2, -90 * kMin, 1800},
    };
    for (const Case& c : cases) {
        data().powerInfo = PowerInfo();
        data().powerInfo.power = c.units;
        data().powerInfo.autoRecoveryBeginTimeMs = MyTimeUtils::Now() - c.beginAgo;
        // DataReady isn't called in this test, so the manager is pointed at the record by hand.
        power->m_PowerInfo = &data().powerInfo;
        power->UpdatePowerCountDown();
        EXPECT_EQ(power->GetPower(), c.expectUnits) << c.name;
        EXPECT_EQ(data().powerInfo.autoRecoveryBeginTimeMs, MyTimeUtils::Now() - c.expectBeginAgo)
            << c.name;
        EXPECT_EQ(power->GetAutoRecoveryCountDownSeconds(), c.expectCountDown) << c.name;
    }
}

TEST_F(Power, TwoCatchUpsInARowCreditEachIntervalOnce) {
    Start(1, 65 * kMin);
    EXPECT_EQ(power->GetPower(), 3);
    // The first catch-up credited 60 of the 65 minutes and kept 5. If it had not moved the begin
    // time, this second one would credit the same hour again.
    eng::WallClock::Advance(30'000);
    power->UpdatePowerCountDown();
    EXPECT_EQ(power->GetPower(), 3);
    EXPECT_EQ(power->GetAutoRecoveryCountDownSeconds(), 25 * 60 - 30);
}

TEST_F(Power, UsePower) {
    struct Case {
        const char* name;
        int units;
        bool infinite;
        bool ok;
        int after;
        bool recoveryStarts;
    };
    const Case cases[] = {
        {"at the cap", 5, false, true, 4, true},     {"below the cap", 3, false, true, 2, false},
        {"above the cap", 8, false, true, 7, false}, {"empty", 0, false, false, 0, false},
        {"infinite", 0, true, true, 0, false},
    };
    DataReady();
    for (const Case& c : cases) {
        data().powerInfo.power = c.units;
        data().powerInfo.isInfinite = c.infinite;
        // An arbitrary old value, so the check below can tell whether the begin time was set to
        // now. That happens only on the step from 5 to 4; at 3 a recovery is already running, and
        // 8 to 7 is still above the cap.
        data().powerInfo.autoRecoveryBeginTimeMs = 7;
        int events = 0;
        const auto token = power->OnPowerTickEvent.Add([&] { ++events; });
        EXPECT_EQ(power->UsePower(), c.ok) << c.name;
        EXPECT_EQ(power->GetPower(), c.after) << c.name;
        EXPECT_EQ(data().powerInfo.autoRecoveryBeginTimeMs == MyTimeUtils::Now(), c.recoveryStarts)
            << c.name;
        EXPECT_EQ(events, c.ok && !c.infinite ? 1 : 0) << c.name;
        // The handler refers to a counter local to this round, so it must be removed before the
        // round ends.
        power->OnPowerTickEvent.Remove(token);
    }
}

TEST_F(Power, TheTickRecoversAUnitEveryInterval) {
    Start(5, 0);
    ASSERT_TRUE(power->UsePower());
    EXPECT_EQ(power->GetAutoRecoveryCountDownSeconds(), 1800);
    EXPECT_EQ(power->CalculateSecondsForFull(), 1800);
    // Shortens the wait from half an hour to two seconds.
    power->m_countDownSeconds = 2;
    engine.RunFor(2.1);
    EXPECT_EQ(power->GetPower(), 5);
    EXPECT_EQ(power->GetAutoRecoveryCountDownSeconds(), 1800);
    // The unit came from the shortened countdown and not from half an hour on the clock, so the
    // begin time stands one interval ahead of now.
    EXPECT_EQ(data().powerInfo.autoRecoveryBeginTimeMs,
              MyTimeUtils::Now() + PowerMgr::kAutoRecoveryInterval);
    engine.RunFor(3);
    EXPECT_EQ(power->GetAutoRecoveryCountDownSeconds(), 1800);  // full: no countdown
}

TEST_F(Power, SecondsUntilFull) {
    Start(3, 0);
    power->m_countDownSeconds = 100;
    // Two units are missing: 100 s for the one under way and 1800 s for the next.
    EXPECT_EQ(power->CalculateSecondsForFull(), 1900);
    data().powerInfo.power = 9;
    EXPECT_EQ(power->CalculateSecondsForFull(), 0);
}

// Energy and times from a save at the ends of their types stop there.
TEST_F(Power, ValuesAtTheirEndsSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max();
    Start(5, 0);
    data().powerInfo.power = kMax;
    power->AddPower(1);  // a win gives one back
    EXPECT_EQ(data().powerInfo.power, kMax);
    // The difference between the cap and this value doesn't fit an int, so the result must be
    // limited rather than wrap to a negative time.
    data().powerInfo.power = std::numeric_limits<int>::min();
    EXPECT_GE(power->CalculateSecondsForFull(), 0);
    data().powerInfo.power = 1;
    data().powerInfo.autoRecoveryBeginTimeMs = std::numeric_limits<int64_t>::min();
    power->UpdatePowerCountDown();
    EXPECT_EQ(data().powerInfo.power, PowerMgr::kAutoRecoveryMaxPower);
    // Infinite time has to be running, because adding to it extends the stored end; that end is
    // then placed 10 ms below its limit.
    power->ForceInfiniteTimeFromNow(60);
    data().powerInfo.infiniteEndTimeMs = std::numeric_limits<int64_t>::max() - 10;
    power->AddInfiniteTime(kMax);
    EXPECT_EQ(data().powerInfo.infiniteEndTimeMs, std::numeric_limits<int64_t>::max());
}

TEST_F(Power, InfiniteEnergy) {
    Start(5, 0);
    power->AddInfiniteTime(600);
    const int64_t end = data().powerInfo.infiniteEndTimeMs;
    power->AddInfiniteTime(1800);
    EXPECT_EQ(power->GetInfiniteCountDownSeconds(), 2400);
    EXPECT_EQ(data().powerInfo.infiniteEndTimeMs, end + 1'800'000);
    // Forcing replaces the remaining 2400 s by 60, where adding extends it.
    power->ForceInfiniteTimeFromNow(60);
    EXPECT_EQ(power->GetInfiniteCountDownSeconds(), 60);

    // It ended while the app was in the background.
    eng::WallClock::Advance(61'000);
    power->UpdatePowerCountDown();
    EXPECT_FALSE(power->IsInfinite());

    // Here the end comes through the ticking countdown, above through the catch-up on the wall
    // clock.
    power->ForceInfiniteTimeFromNow(1);
    engine.RunFor(1.1);
    EXPECT_FALSE(power->IsInfinite());
}

TEST_F(Power, AWeekCardRaisesTheCapAtDataReady) {
    data().userItemInfo.weekCardEndTimeMs = MyTimeUtils::Now() + MyTimeUtils::kDayMs;
    data().powerInfo.power = 6;
    data().powerInfo.autoRecoveryBeginTimeMs = MyTimeUtils::Now();
    DataReady();
    // The cap is not a constant despite its name: DataReady raises it from 5 to 8 for a running
    // week card, so 6 units are no longer full.
    EXPECT_EQ(PowerMgr::kAutoRecoveryMaxPower, 8);
    EXPECT_FALSE(power->IsFull());
}

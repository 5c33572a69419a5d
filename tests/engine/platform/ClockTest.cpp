/*
 * Converts between UTC, local time and calendar fields, and checks the results in known time
 * zones. A local time is a count of milliseconds in which 0 is midnight of 1970-01-01 on the local
 * calendar, so day and week arithmetic needs no zone. The zone and the clock source belong to the
 * whole process, so the fixture sets and restores them around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/platform/Clock.h"

namespace {

// Runs a test under a fixed time zone and puts the old one back.
class FixedZone : public ::testing::Test {
  protected:
    void UseZone(const char* tz) {
        // Changing the variable alone is not enough; tzset makes the C library read it again.
        setenv("TZ", tz, 1);
        tzset();
    }
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadZone_ = old != nullptr;
        // Copied before UseZone runs, since setenv may invalidate the pointer that getenv
        // returned. The flag keeps an unset variable apart from an empty one.
        if (old) oldZone_ = old;
        UseZone("Asia/Shanghai");
    }
    void TearDown() override {
        eng::WallClock::SetSource(nullptr);
        if (hadZone_)
            setenv("TZ", oldZone_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    bool hadZone_ = false;
    std::string oldZone_;
};

int64_t Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return eng::FromLocalDateTime({y, mo, d, h, mi, s, ms});
}

TEST_F(FixedZone, RealClockCarriesTheZoneOffset) {
    int64_t utc = eng::WallClock::UtcNowMs();
    int64_t local = eng::WallClock::NowMs();
    // Shanghai is 8 hours ahead. The two clocks are read one after the other, hence the tolerance
    // of 5 seconds.
    EXPECT_NEAR(static_cast<double>(local - utc), 8 * 3600 * 1000.0, 5000.0);
    // Zone without summer time and one with it.
    EXPECT_EQ(eng::WallClock::LocalOffsetMs(0), 8 * 3600 * 1000);
    UseZone("Europe/Berlin");
    // Noon is far from any clock change, so using a local count where UTC is expected does not
    // alter the offset.
    const int64_t julyUtc = Local(2025, 7, 1, 12);
    EXPECT_EQ(eng::WallClock::LocalOffsetMs(julyUtc), 2 * 3600 * 1000);
    EXPECT_EQ(eng::WallClock::LocalOffsetMs(Local(2025, 1, 1, 12)), 3600 * 1000);
}

TEST_F(FixedZone, FixedClockGivesUtcBack) {
    // The fixed value is local time: 08:00 in Shanghai has to read back as 00:00 UTC.
    eng::WallClock::SetFixed(Local(2025, 6, 1, 8));
    EXPECT_EQ(eng::WallClock::UtcNowMs(), Local(2025, 6, 1, 0));
    eng::WallClock::Advance(1500);
    EXPECT_EQ(eng::WallClock::NowMs(), Local(2025, 6, 1, 8, 0, 1, 500));
}

TEST_F(FixedZone, DayAndWeekEdges) {
    // 2025-06-01 was a Sunday, 2025-06-02 a Monday.
    const int64_t sundayLast = Local(2025, 6, 1, 23, 59, 59, 999);
    const int64_t monday = Local(2025, 6, 2);
    EXPECT_EQ(eng::LocalDayStartMs(sundayLast), Local(2025, 6, 1));
    EXPECT_EQ(eng::LocalDayStartMs(monday), monday);
    // Weekdays count from Monday as 0 to Sunday as 6, so the week of this Sunday began on May 26.
    EXPECT_EQ(eng::LocalWeekday(sundayLast), 6);
    EXPECT_EQ(eng::LocalWeekday(monday), 0);
    EXPECT_EQ(eng::LocalWeekIndex(monday), eng::LocalWeekIndex(sundayLast) + 1);
    EXPECT_EQ(eng::LocalWeekStartMs(sundayLast), Local(2025, 5, 26));
    EXPECT_EQ(eng::LocalWeekStartMs(monday), monday);
    EXPECT_EQ(eng::LocalWeekStartMs(Local(2025, 6, 8, 23, 59)), monday);
    // Before 1970 the arithmetic floors the same way.
    EXPECT_EQ(eng::LocalDayStartMs(-1), -eng::kMsPerDay);
    EXPECT_EQ(eng::LocalWeekday(-1), 2);  // 1969-12-31 was a Wednesday
    // 1970-01-01 was a Thursday, weekday 3, so its week starts three days earlier.
    EXPECT_EQ(eng::LocalWeekStartMs(0), Local(1969, 12, 29));
}

TEST_F(FixedZone, DateTimeRoundTrips) {
    for (int64_t ms : {int64_t{0}, Local(2024, 2, 29, 23, 59, 59, 999), Local(2000, 1, 1),
                       Local(1969, 12, 31, 12), Local(2100, 3, 1, 6, 7, 8, 9)}) {
        eng::LocalDateTime t = eng::ToLocalDateTime(ms);
        EXPECT_EQ(eng::FromLocalDateTime(t), ms);
    }
    eng::LocalDateTime leap = eng::ToLocalDateTime(Local(2024, 2, 29, 13, 5, 6, 7));
    EXPECT_EQ(leap.year, 2024);
    EXPECT_EQ(leap.month, 2);
    EXPECT_EQ(leap.day, 29);
    EXPECT_EQ(leap.hour, 13);
    EXPECT_EQ(leap.minute, 5);
    EXPECT_EQ(leap.second, 6);
    EXPECT_EQ(leap.millisecond, 7);
    // 2024 is a leap year: February 29 lies between the two dates and makes the difference two
    // days.
    EXPECT_EQ(Local(2024, 3, 1) - Local(2024, 2, 28), 2 * eng::kMsPerDay);
}

}  // namespace

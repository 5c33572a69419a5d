/*
 * Provides local and UTC time in milliseconds, calendar arithmetic on local time, and random
 * values. Both clock readings go through gSource when it is set, which lets a fixed or scripted
 * time replace the system clock. The calendar functions treat local milliseconds as plain day
 * counts and never consult the time zone; that happens only in LocalOffsetMs. Days are found by
 * division that rounds down, so dates before 1970 work as well.
 */
#include "engine/platform/Clock.h"

#include <openssl/rand.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace eng {

namespace {
std::function<int64_t()> gSource;
int64_t gFixed = 0;

int64_t RealUtcMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t RealLocalMs() {
    int64_t utcMs = RealUtcMs();
    return utcMs + WallClock::LocalOffsetMs(utcMs);
}

// Times read from outside (a save, a reply) may sit at the ends of int64;
// calendar arithmetic on them is kept within +-2^53 ms (some 285,000 years)
// so that day and week sums cannot overflow.
constexpr int64_t kCalendarLimitMs = int64_t{1} << 53;
int64_t ClampCalendarMs(int64_t ms) {
    return std::clamp(ms, -kCalendarLimitMs, kCalendarLimitMs);
}

// C++ division rounds towards zero, so one is taken off when the signs differ and a remainder is
// left: -1 / 1000 gives 0, but FloorDiv(-1, 1000) gives -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Day 0 (1970-01-01) was a Thursday: three days after a Monday.
constexpr int64_t kEpochWeekdayFromMonday = 3;

// Days from 1970-01-01 of a proleptic Gregorian date, and back
// (H. Hinnant's civil-date algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last. For 1970-01-01, y becomes 1969,
    // era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. Day 0 gives doe 135080, and (135080 - 92 + 3
    // - 0) / 365 is 369; doy is then 306, which leads back to 1 January 1970.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
}  // namespace

int64_t WallClock::UtcNowMs() {
    if (!gSource) return RealUtcMs();
    int64_t local = gSource();
    // The source gives local time, but the offset lookup wants UTC. The inner lookup yields an
    // approximate UTC instant, and the offset at that instant is then applied. At a steady two
    // hours ahead, 36,000,000 becomes 28,800,000.
    return local - LocalOffsetMs(local - LocalOffsetMs(local));
}

int64_t WallClock::LocalOffsetMs(int64_t utcMs) {
    // Rounds down so that an instant before 1970 falls in the second that contains it.
    std::time_t secs = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
    std::tm local{};
    localtime_r(&secs, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

int64_t LocalDayStartMs(int64_t localMs) {
    localMs = ClampCalendarMs(localMs);
    return FloorDiv(localMs, kMsPerDay) * kMsPerDay;
}

int64_t LocalWeekIndex(int64_t localMs) {
    localMs = ClampCalendarMs(localMs);
    // Weeks start on Monday. Day 3, a Sunday, gives 6 / 7 = 0, and day 4, a Monday, gives 7 / 7 =
    // 1.
    return FloorDiv(FloorDiv(localMs, kMsPerDay) + kEpochWeekdayFromMonday, 7);
}

int64_t LocalWeekStartMs(int64_t localMs) {
    // Inverts the index: week 1 starts on day 1 * 7 - 3 = 4. No clamp is needed, as LocalWeekIndex
    // has already bounded its result.
    return (LocalWeekIndex(localMs) * 7 - kEpochWeekdayFromMonday) * kMsPerDay;
}

int LocalWeekday(int64_t localMs) {
    localMs = ClampCalendarMs(localMs);
    int64_t days = FloorDiv(localMs, kMsPerDay) + kEpochWeekdayFromMonday;
    // Monday is 0 and Sunday is 6. Day -4 gives -1 - (-1 * 7) = 6, where a plain remainder would
    // be negative.
    return static_cast<int>(days - FloorDiv(days, 7) * 7);
}

LocalDateTime ToLocalDateTime(int64_t localMs) {
    localMs = ClampCalendarMs(localMs);
    LocalDateTime t;
    int64_t days = FloorDiv(localMs, kMsPerDay);
    // Never negative, because days was rounded down: -1 ms is day -1 with 86,399,999 ms left,
    // which is 23:59:59.999 on 31 December 1969.
    int64_t inDay = localMs - days * kMsPerDay;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(inDay / 3'600'000);
    t.minute = static_cast<int>(inDay / 60'000 % 60);
    t.second = static_cast<int>(inDay / 1000 % 60);
    t.millisecond = static_cast<int>(inDay % 1000);
    return t;
}

// Adds the fields without checking them, so an hour of 24 lands on the start of the next day.
int64_t FromLocalDateTime(const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * kMsPerDay + t.hour * 3'600'000LL +
           t.minute * 60'000LL + t.second * 1000LL + t.millisecond;
}

int64_t WallClock::NowMs() {
    return gSource ? gSource() : RealLocalMs();
}
void WallClock::SetSource(std::function<int64_t()> source) {
    // An empty function brings back the system clock.
    gSource = std::move(source);
}
void WallClock::SetFixed(int64_t localMs) {
    gFixed = localMs;
    // Reads gFixed at each call instead of capturing the value, which is how Advance moves the
    // clock.
    gSource = [] { return gFixed; };
}
void WallClock::Advance(int64_t ms) {
    gFixed += ms;
}

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}
void Random::Seed(uint64_t seed) {
    Engine().seed(seed);
}
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2. An
    // empty range has returned its minimum above.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}
float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
}
float Random::Value() {
    return Range(0.0f, 1.0f);
}

// Gives two digits per byte, high half first, so byte 63 becomes "3f". A count of zero or less
// gives an empty string. This does not draw from Engine(), so Seed has no effect on it.
std::string Random::SecureHex(int bytes) {
    std::vector<unsigned char> raw(static_cast<size_t>(std::max(bytes, 0)));
    if (!raw.empty() && RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) {
        std::random_device device;  // not expected; still not predictable
        for (auto& b : raw) b = static_cast<unsigned char>(device());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : raw) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

}  // namespace eng

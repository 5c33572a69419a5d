#pragma once
// The local wall clock in milliseconds since 1970, and a random source.
// Both can be replaced, so tests fix the time and the dice.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace eng {

class WallClock {
  public:
    // Local wall-clock milliseconds: UTC milliseconds plus the local offset.
    static int64_t NowMs();
    // A fixed or scripted source; an empty function restores the real clock.
    static void SetSource(std::function<int64_t()> source);
    // Sets a fixed time for tests; Advance moves it on.
    static void SetFixed(int64_t localMs);
    static void Advance(int64_t ms);

    // UTC milliseconds of the same moment (for texts that must be zone-free).
    static int64_t UtcNowMs();
    // The local zone's offset from UTC at a UTC moment, in milliseconds.
    static int64_t LocalOffsetMs(int64_t utcMs);
};

// Calendar arithmetic on local milliseconds. Local time already carries the
// zone offset, so a local day is a plain 86,400,000 ms span.
inline constexpr int64_t kMsPerSecond = 1000;
inline constexpr int64_t kMsPerDay = 86'400'000;
inline constexpr int64_t kMsPerWeek = 7 * kMsPerDay;

int64_t LocalDayStartMs(int64_t localMs);   // local midnight of that day
int64_t LocalWeekStartMs(int64_t localMs);  // Monday 00:00 of that week
int64_t LocalWeekIndex(int64_t localMs);    // whole weeks counted from a Monday
int LocalWeekday(int64_t localMs);          // 0 Monday ... 6 Sunday

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month and day from 1
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};
LocalDateTime ToLocalDateTime(int64_t localMs);
int64_t FromLocalDateTime(const LocalDateTime& t);

class Random {
  public:
    static void Seed(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static std::mt19937_64& Engine();
    // 2 * bytes lower-case hexadecimal digits from the system's secure
    // source, never seeded (account ids, tokens).
    static std::string SecureHex(int bytes);
};

}  // namespace eng

#pragma once
// The local wall clock in milliseconds since 1970, and a random source.
// Both can be replaced, so tests fix the time and the dice.
#include <cstdint>
#include <functional>
#include <random>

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
};

class Random {
public:
    static void Seed(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static std::mt19937_64& Engine();
};

}  // namespace eng

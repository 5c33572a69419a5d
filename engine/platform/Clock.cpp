#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

namespace eng {

namespace {
std::function<int64_t()> gSource;
int64_t gFixed = 0;

int64_t RealLocalMs() {
    using namespace std::chrono;
    int64_t utcMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(utcMs / 1000);
    std::tm local{};
    localtime_r(&secs, &local);
    return utcMs + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}
}  // namespace

int64_t WallClock::NowMs() { return gSource ? gSource() : RealLocalMs(); }
void WallClock::SetSource(std::function<int64_t()> source) { gSource = std::move(source); }
void WallClock::SetFixed(int64_t localMs) {
    gFixed = localMs;
    gSource = [] { return gFixed; };
}
void WallClock::Advance(int64_t ms) { gFixed += ms; }

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}
void Random::Seed(uint64_t seed) { Engine().seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}
float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
}
float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace eng

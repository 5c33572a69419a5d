/*
 * Turns a level number into a plan for building a level, and turns the facts of a level into a
 * score and a difficulty. PlanLevel and ClassifyScore share BaselineScore, so editing its points
 * moves both the score aimed at and the label given.
 */
#include "levelgen/DifficultyCurve.h"

#include <algorithm>
#include <cmath>

namespace {

// 0 up to the end of the hand-made levels, about 0.5 at 130, about 0.85 at
// 600, 1 at 1290.
float Progress(int level) {
    // Levels up to 11 give 0. Dividing by the logarithm for 1290 makes that level 1, and later
    // ones stay there. Level 51 gives ln 2 / ln 32.975, about 0.20.
    float x = static_cast<float>(std::max(level, 11) - 11);
    return std::min(1.0f, std::log1p(x / 40.0f) / std::log1p(1279.0f / 40.0f));
}

// Rounds to the nearest whole step: from 6 to 11 at 0.5 gives 9.
int Lerp(int a, int b, float t) {
    return a + static_cast<int>(std::lround((b - a) * t));
}

float TimeFactor(float u) {
    return 3.2f - 1.4f * u;
}

// The measure of a normal level along the curve, read off the medians of a
// full run of the generator and smoothed; hard levels aim above it.
float BaselineScore(int level) {
    // Levels must rise strictly, since the search takes the first point at or past the level and
    // divides by the gap.
    static constexpr std::pair<int, float> kPoints[] = {
        {11, 9},   {30, 10},  {60, 12},  {100, 20}, {150, 25},   {220, 30},   {300, 37},
        {400, 42}, {550, 60}, {700, 80}, {900, 92}, {1100, 110}, {1290, 120},
    };
    if (level <= kPoints[0].first) return kPoints[0].second;
    for (size_t i = 1; i < std::size(kPoints); ++i) {
        auto [l1, s1] = kPoints[i];
        auto [l0, s0] = kPoints[i - 1];
        // Level 80 lies halfway between 60 and 100, so it gets 12 + 8 * 20 / 40 = 16.
        if (level <= l1)
            return s0 + (s1 - s0) * static_cast<float>(level - l0) / static_cast<float>(l1 - l0);
    }
    return std::end(kPoints)[-1].second;
}

}  // namespace

Difficulty TargetDifficulty(int level) {
    // Tested first, because multiples of 10 also pass the next test. Level 20 is only Hard, being
    // below 30.
    if (level >= 30 && level % 10 == 0) return Difficulty::VeryHard;
    if (level >= 15 && level % 5 == 0) return Difficulty::Hard;
    if (level >= 300 && level % 10 == 8) return Difficulty::Hard;
    return Difficulty::Normal;
}

LevelPlan PlanLevel(int level) {
    LevelPlan p;
    p.level = level;
    p.target = TargetDifficulty(level);
    float t = Progress(level);
    // The level after a hard one breathes.
    bool breather = level > 15 && TargetDifficulty(level - 1) != Difficulty::Normal;
    // A level's own difficulty outranks the breather, so only a Normal level is eased.
    float push = p.target == Difficulty::VeryHard ? 0.16f
                 : p.target == Difficulty::Hard   ? 0.08f
                 : breather                       ? -0.06f
                                                  : 0.0f;
    // Level 16 would fall below 0 after its easing, and a late very hard level would pass 1.
    float u = std::clamp(t + push, 0.0f, 1.0f);
    p.columns = Lerp(6, 11, u);
    // Eleven columns would give 13 rows without the cap.
    p.rows = std::min(12, p.columns + (u > 0.3f ? 2 : 1));
    p.colours = std::clamp(Lerp(3, 9, u), 3, 9);
    p.fill = 0.32f + 0.38f * u;
    // The factor 1.6 brings boxes to full size by u = 0.625.
    p.maxBoxCells = std::clamp(Lerp(2, 5, std::min(1.0f, u * 1.6f)), 2, 5);
    p.timeFactor = TimeFactor(u);
    const float aim = p.target == Difficulty::VeryHard ? 1.7f
                      : p.target == Difficulty::Hard   ? 1.35f
                                                       : 1.0f;
    // The aims 1.35 and 1.7 sit above ClassifyScore's limits of 1.25 and 1.55, so a level that
    // meets its score gets the planned label with some slack.
    p.score = BaselineScore(level) * aim;
    return p;
}

// 20 boxes, 3 bottlenecks, 2 rearranges, 4 kinds and tightness 0.5 give 20 + 6 + 10 + 8 + 2 = 46.
// Tightness up to 0.3 adds nothing.
float MeasureScore(const LevelFacts& f) {
    return static_cast<float>(f.boxes) + 2.0f * static_cast<float>(f.bottlenecks) +
           5.0f * static_cast<float>(f.rearranges) + 2.0f * static_cast<float>(f.kinds) +
           10.0f * std::max(0.0f, f.tightness - 0.3f);
}

Difficulty ClassifyScore(int level, float score) {
    // The hand-made lessons before the curve teach; none of them is marked hard.
    if (level < 11) return Difficulty::Normal;
    // The baseline is at least 9, so the division is defined. At level 100 it is 20: a score of 26
    // is Hard, 32 VeryHard.
    float ratio = score / BaselineScore(level);
    if (ratio >= 1.55f) return Difficulty::VeryHard;
    if (ratio >= 1.25f) return Difficulty::Hard;
    return Difficulty::Normal;
}

const char* DifficultyText(Difficulty d) {
    switch (d) {
        case Difficulty::Hard:
            return "困难";
        case Difficulty::VeryHard:
            return "超难";
        default:
            return "普通";
    }
}

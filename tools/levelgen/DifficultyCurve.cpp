#include "levelgen/DifficultyCurve.h"

#include <algorithm>
#include <cmath>

namespace {

// 0 at level 1, about 0.5 at 120, about 0.85 at 600, 1 at 1290.
float Progress(int level) {
    float x = static_cast<float>(std::max(level, 1) - 1);
    return std::min(1.0f, std::log1p(x / 40.0f) / std::log1p(1289.0f / 40.0f));
}

int Lerp(int a, int b, float t) {
    return a + static_cast<int>(std::lround((b - a) * t));
}

float TimeFactor(float u) {
    return 3.2f - 1.4f * u;
}

// The measure of a typical level at point u of the curve.
float CurveScore(float u) {
    return MeasureScore({.boxes = Lerp(3, 30, u),
                         .moves = Lerp(3, 32, u),
                         .rearranges = Lerp(0, 2, u),
                         .bottlenecks = Lerp(0, 8, u),
                         .kinds = 0,
                         .tightness = 1.0f / TimeFactor(u)});
}

}  // namespace

Difficulty TargetDifficulty(int level) {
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
    float push = p.target == Difficulty::VeryHard ? 0.16f
                 : p.target == Difficulty::Hard   ? 0.08f
                 : breather                       ? -0.06f
                                                  : 0.0f;
    float u = std::clamp(t + push, 0.0f, 1.0f);
    p.columns = Lerp(5, 10, u);
    p.rows = std::min(12, p.columns + Lerp(1, 2, u));
    if (u > 0.9f) p.columns = std::min(12, p.columns + 1);
    p.colours = std::clamp(Lerp(2, 9, u), 2, 9);
    p.fill = 0.32f + 0.38f * u;
    p.maxBoxCells = std::clamp(Lerp(2, 5, std::min(1.0f, u * 1.6f)), 2, 5);
    p.timeFactor = TimeFactor(u);
    p.score = CurveScore(u);
    return p;
}

float MeasureScore(const LevelFacts& f) {
    return static_cast<float>(f.boxes) + 2.0f * static_cast<float>(f.bottlenecks) +
           5.0f * static_cast<float>(f.rearranges) + 2.0f * static_cast<float>(f.kinds) +
           10.0f * std::max(0.0f, f.tightness - 0.3f);
}

Difficulty ClassifyScore(int level, float score) {
    // Against the plain curve at this place, not against a pushed plan.
    float ratio = score / std::max(1.0f, CurveScore(Progress(level)));
    if (ratio >= 1.45f) return Difficulty::VeryHard;
    if (ratio >= 1.2f) return Difficulty::Hard;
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

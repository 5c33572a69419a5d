#pragma once
// The first levels, drawn by hand so that each adds one idea.
#include <optional>

#include "levelgen/ElementSchedule.h"
#include "levelgen/LevelSketch.h"

inline constexpr int kHandLevels = 10;

// The sketch of a hand-made level (1 to kHandLevels), else nothing. Levels
// whose tutorial introduces an element use it when the schedule supports it.
std::optional<LevelSketch> HandLevel(int level, const ElementSchedule& schedule);

#pragma once
// Makes the level of a given number: a board drawn at random for the level's
// plan, proven by the solver, measured, and kept when its measure is closest
// to what the plan asks. The same number always gives the same level.
#include <optional>
#include <string>

#include "game/model/LevelConfig.h"
#include "levelcheck/LevelSolver.h"
#include "levelgen/DifficultyCurve.h"
#include "levelgen/ElementSchedule.h"

struct GeneratedLevel {
    LevelConfig config;
    SolveResult proof;  // the check of the level exactly as written
    LevelFacts facts;
    float score = 0;
    Difficulty difficulty = Difficulty::Normal;
    int attempts = 0;
};

struct GeneratorOptions {
    int attempts = 24;         // boards drawn per level, the best one kept
    uint32_t seed = 0x4c756d;  // mixed with the level number
    // What "time to spare" means: the proof's replay may use at most this
    // share of the countdown, and the search at most this share of its budget.
    float maxTimeShare = 0.6f;
    float maxNodeShare = 0.25f;
    SolverLimits limits;
};

class LevelGenerator {
  public:
    explicit LevelGenerator(const ElementSchedule& schedule, GeneratorOptions options = {});

    // Nothing when no drawn board passed; the first levels are made by hand
    // (HandLevels) and are measured here too.
    std::optional<GeneratedLevel> Generate(int level) const;
    // Sets the countdown of a solvable level from its solution, then Prove.
    std::optional<GeneratedLevel> Finish(int level, LevelConfig config, float timeFactor) const;
    // Proves the level exactly as it will be written, with time to spare,
    // and measures it.
    std::optional<GeneratedLevel> Prove(int level, LevelConfig config) const;

  private:
    SolverLimits DraftingLimits() const;
    const ElementSchedule& schedule_;
    GeneratorOptions options_;
};

// The measure's facts for a solved level.
LevelFacts MeasureLevel(const LevelConfig& config, const SolveResult& proof);
// The player's time for a solution: a pause to think and a drag for every move.
float EstimatedPlayerSeconds(const SolveResult& proof);

#pragma once
// Maps the player's ever-growing level to one of the stored level files.
#include <array>

class LevelMapping {
  public:
    static constexpr int kOldMaxLevel = 6200;
    static constexpr int kNewMaxLevel = 6500;
    static constexpr int kOldRealMaxLevel = 1260;
    static constexpr int kNewRealMaxLevel = 1290;

    // Levels up to 1290 have their own files; 6201..6500 follow a fixed
    // table; the rest cycle through repeatStartLevel..1290.
    static int TransformToRealLevel(int virtualLevel, int repeatStartLevel);
    static int CalculateLoadedLevel(int maxLevel, int virtualLevel, int repeatStartLevel);
};

class GameConfig {
  public:
    static constexpr int MaxLevel = 18;
    static int GetRealLevel(int level) { return (level - 1) % MaxLevel + 1; }
};

#pragma once
// The boosters chosen for one level on the prepare dialog (or the fail
// screen's replay), and the win streak the level starts with. The streak adds
// sandglasses and flying thunders of its own while its feature is open.
#include "core/AppGates.h"

struct StreakBonus {
    int sandglass = 0;
    int flyingThunder = 0;
};

struct PrepareInfo {
    bool sandglass = false;
    bool flyingThunder = false;
    int winningStreak = 0;

    PrepareInfo() = default;
    PrepareInfo(bool pSandglass, bool pFlyingThunder, int pWinningStreak)
        : sandglass(pSandglass), flyingThunder(pFlyingThunder), winningStreak(pWinningStreak) {}

    bool Sandglass() const { return sandglass; }
    bool FlyingThunder() const { return flyingThunder; }
    int WinningStreak() const { return winningStreak; }

    // What a streak is worth while the feature is open: 1 gives a
    // sandglass, 2 two, 3 adds a thunder, 4 a second, 5 and more a third
    // sandglass.
    static StreakBonus BonusForStreak(int streak) {
        static constexpr StreakBonus kTable[6] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}};
        if (streak <= 0) return kTable[0];
        return kTable[streak >= 5 ? 5 : streak];
    }
    int GetSandglassByWinningStreak() const {
        return AppGates::IsWinStreakOpen() ? BonusForStreak(winningStreak).sandglass : 0;
    }
    int GetFlyingThunderByWinningStreak() const {
        return AppGates::IsWinStreakOpen() ? BonusForStreak(winningStreak).flyingThunder : 0;
    }
};

#pragma once
// The boosters chosen for one level on the prepare dialog.
struct PrepareInfo {
    bool sandglass = false;
    bool flyingThunder = false;
    int winningStreak = 0;
};

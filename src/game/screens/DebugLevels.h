#pragma once
// The debug controls' level jumps (debug ids only): the player's level is
// set and that level loads with no boosters.
namespace DebugLevels {
void ToLevel(int level);
// One lower / one higher; false (and a toast) at the first or the last level.
bool ToLastLevel();
bool ToNextLevel();
}  // namespace DebugLevels

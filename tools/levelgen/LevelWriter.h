#pragma once
// Writes a level in the file format the game loads: one record per line so a
// diff of two versions of a level reads like a diff of its pieces.
#include <string>

#include "game/model/LevelConfig.h"

std::string WriteLevel(const LevelConfig& level);
// Writes atomically (a temporary file renamed over the target); throws on failure.
void WriteLevelFile(const LevelConfig& level, const std::string& path);

#pragma once
// The difficulty column of the level table ("maingame/cfgs/level_data"),
// rewritten in place: one record per line, every other field kept.
#include <map>
#include <string>

#include "levelgen/DifficultyCurve.h"

// Throws std::runtime_error when the table cannot be read, parsed or written.
void UpdateLevelTable(const std::string& path, const std::map<int, Difficulty>& difficulty);

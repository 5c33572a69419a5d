#pragma once
// What a level file may hold beyond its record types: the bounds we chose
// (far above the largest shipped level, 13 x 14 framed with 16 doors and 42
// boxes in 6.4 KB) and the rules that make a board playable. A file outside
// them is refused naming the file and field, before anything is built, in
// well under a few milliseconds whatever its size.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/model/BoardTypes.h"

struct LevelConfig;

namespace LevelLimits {

inline constexpr size_t kMaxFileBytes = 256 * 1024;  // the text, before it is parsed
inline constexpr int kMaxSide = 64;                  // width and height, frame included
inline constexpr int kMaxTime = 24 * 60 * 60;        // seconds on the clock
inline constexpr size_t kMaxExits = 256;
inline constexpr size_t kMaxBoxes = 1024;
inline constexpr size_t kMaxLinks = 1024;
inline constexpr size_t kMaxWalls = 2048;
inline constexpr size_t kMaxWoods = 256;
inline constexpr size_t kMaxValues = 16;  // propValue and changeColors entries

// The text is small enough to read at all.
void CheckText(std::string_view text, const std::string& file);
// A list of the document is short enough to walk (key: "exits", "boxes", ...).
void CheckListLength(const char* key, size_t length, const std::string& file);
// A number of the document fits the int it is read into.
bool FitsInt(const nlohmann::json& v);
// The whole record: time, colours, value lists, boxes on existing cells and
// not on each other, wall lengths.
void CheckLevel(const LevelConfig& c, const std::string& file);

bool IsBoardColor(int color);  // RED .. GRAY

}  // namespace LevelLimits

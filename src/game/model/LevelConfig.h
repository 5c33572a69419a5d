#pragma once
// The level file: records read by field name, checked before anything is built.
// Positions in the file are framed: file position p is board cell p - 1.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/BoardTypes.h"

struct LevelExitConfig {
    LevelDirection direction = LevelDirection::Up;
    Vec2i pos;
    GameColor color = GameColor::RED;
    int width = 0;
    LevelExitProp propType = LevelExitProp::Normal;
    int propValue = 0;
    std::vector<GameColor> changeColors;
};

struct LevelBoxConfig {
    int id = 0;
    GameColor color = GameColor::RED;
    Vec2i pos;
    LevelBoxProp propType = LevelBoxProp::Normal;
    std::vector<int> propValue;
};

struct LevelLinkConfig {
    Vec2i pos;
    LevelDirection direction = LevelDirection::Up;
    int unlockCount = 0;
};

struct LevelWallConfig {
    WallType type = WallType::HorizontalTop;
    Vec2i pos;
    int width = 0;
};

struct LevelWoodConfig {
    int id = 0;
    Vec2i pos;
    int unlockCount = 0;
    int type = 0;  // 0 static crate, 1 movable crate
};

struct LevelConfig {
    int width = 0;
    int height = 0;
    int time = 0;
    std::vector<std::vector<int>> map;  // map[x][y], framed
    std::vector<LevelExitConfig> exits;
    std::vector<LevelBoxConfig> boxes;
    std::vector<LevelLinkConfig> links;
    std::vector<LevelWallConfig> walls;
    std::optional<std::vector<LevelWoodConfig>> woods;

    Vec2i LevelSize() const { return {width - 2, height - 2}; }
};

// A level that cannot be played. The message names the file and the field.
class LevelFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads and checks a level text; throws LevelFormatError on any fault.
LevelConfig ParseLevel(std::string_view text, const std::string& fileName);
// Reads the file first; a missing file is a LevelFormatError as well.
LevelConfig LoadLevelFile(const std::string& path);

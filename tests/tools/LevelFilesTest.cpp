/*
 * Covers the text side of level making: sketches turned into configs, configs written and parsed
 * again, and the level table edited on disk. The first test sends one config through WriteLevel
 * and ParseLevel and compares the two ends. The second checks the coordinates a sketch produces,
 * and the third compares a whole rewritten file with the expected text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/model/ShapeCatalog.h"
#include "levelgen/LevelSketch.h"
#include "levelgen/LevelTable.h"
#include "levelgen/LevelWriter.h"

namespace {

using C = GameColor;
using D = LevelDirection;

// What the writer puts down, the game's loader reads back field by field.
TEST(LevelWriter, TheLoaderReadsBackWhatWasWritten) {
    // The sketch mixes plain and special content on purpose: a gate cell, a missing cell, linked
    // boxes, and one door with a kind and value beside one that leaves them at their defaults.
    LevelConfig level = BuildSketch(
        {.rows = {"ab.", "a0.", "#.c"},
         .boxes = {{'a', C::RED, LevelBoxProp::Link, {}},
                   {'b', C::PINK, LevelBoxProp::Link, {}},
                   {'c', C::GRAY, LevelBoxProp::Unbreakable, {}}},
         .doors = {{D::Up, 0, C::RED, 2, LevelExitProp::Frozen, 2}, {D::Right, 0, C::PINK, 1}},
         .links = {{'a', 'b', 3}},
         .time = 77});
    // The woods are set on the finished config, since the sketch above does not describe them.
    level.woods = std::vector<LevelWoodConfig>{{1, {3, 1}, 2, 0}};
    for (bool withWoods : {true, false}) {
        // The pass with woods has to come first, because reset drops them for good.
        if (!withWoods) level.woods.reset();
        const std::string text = WriteLevel(level);
        LevelConfig back = ParseLevel(text, "written.json");
        EXPECT_EQ(back.width, level.width);
        EXPECT_EQ(back.height, level.height);
        EXPECT_EQ(back.time, 77);
        EXPECT_EQ(back.map, level.map);
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(back.exits.size(), level.exits.size());
        for (size_t i = 0; i < back.exits.size(); ++i) {
            EXPECT_EQ(back.exits[i].direction, level.exits[i].direction);
            EXPECT_EQ(back.exits[i].pos, level.exits[i].pos);
            EXPECT_EQ(back.exits[i].color, level.exits[i].color);
            EXPECT_EQ(back.exits[i].width, level.exits[i].width);
            EXPECT_EQ(back.exits[i].propType, level.exits[i].propType);
            EXPECT_EQ(back.exits[i].propValue, level.exits[i].propValue);
        }
        ASSERT_EQ(back.boxes.size(), level.boxes.size());
        for (size_t i = 0; i < back.boxes.size(); ++i) {
            EXPECT_EQ(back.boxes[i].id, level.boxes[i].id);
            EXPECT_EQ(back.boxes[i].color, level.boxes[i].color);
            EXPECT_EQ(back.boxes[i].pos, level.boxes[i].pos);
            EXPECT_EQ(back.boxes[i].propType, level.boxes[i].propType);
        }
        ASSERT_EQ(back.links.size(), 1u);
        EXPECT_EQ(back.links[0].pos, level.links[0].pos);
        EXPECT_EQ(back.links[0].direction, level.links[0].direction);
        EXPECT_EQ(back.links[0].unlockCount, 3);
        EXPECT_EQ(back.walls.size(), level.walls.size());
        // Missing woods must come back as missing, not as an empty list.
        EXPECT_EQ(back.woods.has_value(), withWoods);
        if (withWoods) {
            EXPECT_EQ(back.woods->front().unlockCount, 2);
        }
        // Every key of the format is there even when empty or zero.
        nlohmann::json doc = nlohmann::json::parse(text);
        // Parsed apart from the loader, so the presence of the key itself is tested. The woods key
        // is left out because woods are optional.
        for (const char* key :
             {"width", "height", "time", "map", "exits", "boxes", "links", "walls"})
            EXPECT_TRUE(doc.contains(key)) << key;
    }
}

TEST(LevelSketch, ShapesDoorsAndTheFrame) {
    LevelConfig level = BuildSketch({.rows = {".aa", "..a", "b.."},
                                     .boxes = {{'a', C::RED}, {'b', C::PINK}},
                                     .doors = {{D::Left, 2, C::RED, 1}, {D::Down, 1, C::PINK, 2}}});
    ASSERT_EQ(level.boxes.size(), 2u);
    // Rows are drawn top first while y counts upwards, so the first row is y 2 and the box covers
    // (1, 2), (2, 2) and (2, 1).
    EXPECT_EQ(level.boxes[0].id, ShapeCatalog::Get().Match({{1, 2}, {2, 2}, {2, 1}}));
    // The anchor is the lowest x and lowest y of the shape, even though this box leaves cell (1,
    // 1) itself empty. The frame then adds one to each.
    EXPECT_EQ(level.boxes[0].pos, (Vec2i{2, 2}));  // anchor (1, 1), framed
    EXPECT_EQ(level.boxes[1].pos, (Vec2i{1, 1}));
    // A left door sits in frame column 0, and its offset 2 becomes y 3. The bottom door below
    // likewise gets x 2 from offset 1 and y 0.
    EXPECT_EQ(level.exits[0].pos, (Vec2i{0, 3}));
    EXPECT_EQ(level.exits[1].pos, (Vec2i{2, 0}));
    // Frame walls leave the door bands open: the bottom edge has one cell of
    // wall left of the pink door and none right of it.
    int bottom = 0;
    // Widths are summed, so the check holds however the wall is cut into pieces.
    for (const LevelWallConfig& w : level.walls)
        if (w.type == WallType::HorizontalBottom) bottom += w.width;
    EXPECT_EQ(bottom, 1);
    // Letter b is drawn but has no box entry, which must be refused.
    EXPECT_THROW(BuildSketch({.rows = {"ab"}, .boxes = {{'a', C::RED}}}), std::invalid_argument);
}

TEST(LevelTable, DifficultyIsRewrittenInPlaceAndTheRestKept) {
    const auto path = std::filesystem::temp_directory_path() / "lumoro_level_data_test.json";
    {
        // The inner scope closes the stream, so the text is on disk before the update reads it.
        std::ofstream out(path);
        out << "[\n  {\"level\": 1, \"difficult\": 1, \"desc\": \"普通\"},\n"
               "  {\"level\": 2, \"difficult\": 1, \"desc\": \"普通\"}\n]\n";
    }
    UpdateLevelTable(path.string(), {{2, Difficulty::VeryHard}});
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Comparing the full text also covers spacing and row order. Level 1 stays untouched, while
    // level 2 changes both its number and its description.
    EXPECT_EQ(text.str(),
              "[\n  {\"level\": 1, \"difficult\": 1, \"desc\": \"普通\"},\n"
              "  {\"level\": 2, \"difficult\": 3, \"desc\": \"超难\"}\n]\n");
    std::filesystem::remove(path);
}

}  // namespace

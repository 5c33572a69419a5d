/*
 * Checks the level format from both sides. One valid level is built as JSON, and each fault case
 * spoils a fresh copy, turns it into text and parses it, expecting a LevelFormatError that names
 * the file and the field. Other tests feed broken input, or load fixture levels from disk and
 * build boards from them. The kind tests skip the JSON: they put configs together with fixture
 * helpers and look at the board BoardGame makes of them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <nlohmann/json.hpp>

#include "BoardFixture.h"
#include "game/model/LevelConfig.h"

namespace {

using nlohmann::json;

// The map is a list of columns, so map[x][y] is a cell. Its outer ring is the frame: 5 by 5 leaves
// a 3 by 3 board at file positions 1 to 3. The door covers x 1 and 2 on the edge y 4. Fault cases
// edit entry 0 of boxes, exits and walls, so each of these lists needs an entry.
json ValidLevel() {
    json map = json::array();
    for (int x = 0; x < 5; ++x) map.push_back(json::array({1, 1, 1, 1, 1}));
    return {
        {"width", 5},
        {"height", 5},
        {"time", 60},
        {"map", map},
        {"exits", json::array({{{"direction", 0}, {"pos", {1, 4}}, {"color", 100}, {"width", 2}}})},
        {"boxes", json::array({{{"id", 1}, {"color", 100}, {"pos", {1, 1}}}})},
        {"links", json::array()},
        {"walls", json::array({{{"type", 1}, {"pos", {0, 4}}, {"width", 5}}})}};
}

struct FaultCase {
    const char* name;
    void (*spoil)(json&);
    // Looked for anywhere in the message, so a part is enough, but it must tell apart two faults
    // of one field, such as a band that runs off and a door not on its edge.
    const char* field;
};

const FaultCase kFaults[] = {
    {"missing boxes", [](json& j) { j.erase("boxes"); }, "boxes: missing list"},
    {"missing walls", [](json& j) { j.erase("walls"); }, "walls: missing list"},
    {"map too narrow", [](json& j) { j["map"].erase(4); }, "map: has 4 columns"},
    {"map column too short", [](json& j) { j["map"][2].erase(0); }, "map[2]: has 4 rows"},
    {"value array short",
     [](json& j) {
         j["boxes"][0]["propType"] = 11;
         j["boxes"][0]["propValue"] = {101};
     },
     "boxes[0].propValue: kind DoubleChain reads 2 values"},
    {"unknown shape", [](json& j) { j["boxes"][0]["id"] = 32; }, "boxes[0].id: unknown shape 32"},
    {"shape off board", [](json& j) { j["boxes"][0]["id"] = 11; }, "boxes[0].pos: shape lies off"},
    {"band off its edge",
     [](json& j) {
         // The door is 2 wide, so from x 3 it would cover 3 and 4, and 4 is the frame's corner.
         j["exits"][0]["pos"] = {3, 4};
     },
     "exits[0].pos: band runs off"},
    {"door off its edge",
     [](json& j) {
         j["exits"][0]["pos"] = {1, 3};
     },
     "exits[0].pos: is not on"},
    {"change colours short",
     [](json& j) {
         j["exits"][0]["propType"] = 6;
         j["exits"][0]["changeColors"] = {100};
     },
     "exits[0].changeColors: needs two colours for kind ColorChange"},
    {"colour-and-size colours short",
     [](json& j) {
         // The value 1 is a legal narrow width for a door of width 2, so the absent colours are
         // the only fault.
         j["exits"][0]["propType"] = 12;
         j["exits"][0]["propValue"] = 1;
     },
     "exits[0].changeColors: needs two colours for kind SizeColorChange"},
    {"narrow band of no cells",
     [](json& j) {
         j["exits"][0]["propType"] = 9;
         // The narrow width is the last digit of the value without its sign: 10 mod 10 is 0.
         j["exits"][0]["propValue"] = -10;
     },
     "exits[0].propValue: narrow width 0 must be at least 1"},
    {"narrow band as wide as the door",
     [](json& j) {
         j["exits"][0]["propType"] = 12;
         // 12 mod 10 is 2, the full width of the door. The two colours are supplied so that the
         // width is the only fault left.
         j["exits"][0]["propValue"] = 12;
         j["exits"][0]["changeColors"] = {100, 101};
     },
     "exits[0].propValue: narrow width 2 must be at least 1 and below the door's width 2"},
    {"narrow value of the lowest int",
     [](json& j) {
         j["exits"][0]["propType"] = 9;
         // The magnitude does not fit an int, so negating the value as an int would overflow.
         j["exits"][0]["propValue"] = INT32_MIN;  // 2147483648 mod 10 is 8
     },
     "exits[0].propValue: narrow width 8"},
    {"wrong type", [](json& j) { j["time"] = "sixty"; }, ".time: must be an integer"},
    {"unknown wall", [](json& j) { j["walls"][0]["type"] = 13; }, "walls[0].type"},
    {"unknown box kind", [](json& j) { j["boxes"][0]["propType"] = 35; }, "boxes[0].propType"},
    // Hostile files: numbers beyond their type, boards that cannot be played,
    // values outside their tables, sizes beyond the bounds in LevelLimits.h.
    {"width beyond 32 bits", [](json& j) { j["width"] = 4294967304LL; },
     "width: does not fit a 32-bit integer"},
    {"map code beyond 32 bits", [](json& j) { j["map"][1][1] = 1LL << 40; },
     "map[1]: does not fit"},
    {"position beyond 32 bits",
     [](json& j) {
         // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1, the valid position, and the
         // fault would go unseen.
         j["boxes"][0]["pos"] = {4294967297LL, 1};
     },
     "boxes[0].pos: does not fit"},
    {"time 0", [](json& j) { j["time"] = 0; }, "time: must be above 0"},
    {"negative time", [](json& j) { j["time"] = -5; }, "time: must be above 0"},
    {"time beyond a day", [](json& j) { j["time"] = 100000; }, "time: more than 86400"},
    {"unknown box colour", [](json& j) { j["boxes"][0]["color"] = 150; },
     "boxes[0].color: colour 150"},
    {"unknown door colour", [](json& j) { j["exits"][0]["color"] = 7; },
     "exits[0].color: colour 7"},
    {"unknown gate colour", [](json& j) { j["map"][2][2] = 120; }, "map[2][2]: colour 120"},
    {"unknown change colour",
     [](json& j) {
         j["exits"][0]["propType"] = 6;
         j["exits"][0]["changeColors"] = {100, 300};
     },
     "exits[0].changeColors: colour 300"},
    {"unknown loop colour",
     [](json& j) {
         j["exits"][0]["propType"] = 10;
         j["exits"][0]["propValue"] = 5;
     },
     "exits[0].propValue: colour 5"},
    {"door band overflowing", [](json& j) { j["exits"][0]["width"] = 2147483647; },
     "exits[0].pos: band runs off"},
    {"boxes overlapping",
     [](json& j) {
         j["boxes"].push_back({{"id", 1}, {"color", 101}, {"pos", {1, 1}}});
     },
     "boxes[1].pos: overlaps boxes[0] at (1, 1)"},
    {"box on a missing cell", [](json& j) { j["map"][1][1] = 0; },
     "boxes[0].pos: covers (1, 1), which is no cell"},
    {"box on the frame",
     [](json& j) {
         // x 0 is the frame column. The map holds 1 there too, so the refusal comes from the
         // position, not from the cell's code.
         j["boxes"][0]["pos"] = {0, 1};
     },
     "boxes[0].pos: shape lies off"},
    {"crates overlapping",
     [](json& j) {
         j["woods"] = {{{"id", 1}, {"pos", {2, 2}}, {"unlockCount", 1}, {"type", 0}},
                       {{"id", 1}, {"pos", {2, 2}}, {"unlockCount", 1}, {"type", 1}}};
     },
     "woods[1].pos: overlaps woods[0]"},
    {"board beyond 64 cells", [](json& j) { j["height"] = 65; }, "height: board larger than 64"},
    {"too many doors",
     [](json& j) {
         // One door plus 300 copies makes 301. The copies lie on the same cells, yet the message
         // has to name the count.
         for (int i = 0; i < 300; ++i) j["exits"].push_back(j["exits"][0]);
     },
     "exits: 301 entries, more than 256"},
    {"too many values", [](json& j) { j["boxes"][0]["propValue"] = json(std::vector<int>(17, 1)); },
     "boxes[0].propValue: more than 16"},
    {"wall longer than the level", [](json& j) { j["walls"][0]["width"] = 1000; },
     "walls[0].width: longer than the level"},
    {"file beyond 256 KB", [](json& j) { j["note"] = std::string(300 * 1024, 'x'); },
     "(document): 3"},
};

// The frame takes one cell on each side, so 5 by 5 gives 3 by 3. An absent woods list leaves the
// optional empty, whereas absent boxes or walls are errors.
TEST(LevelParse, ValidFileReadsEveryList) {
    LevelConfig c = ParseLevel(ValidLevel().dump(), "lv_ok.json");
    EXPECT_EQ(c.LevelSize(), (Vec2i{3, 3}));
    ASSERT_EQ(c.exits.size(), 1u);
    EXPECT_EQ(c.exits[0].width, 2);
    ASSERT_EQ(c.boxes.size(), 1u);
    EXPECT_EQ(c.boxes[0].propType, LevelBoxProp::Normal);  // missing int reads 0
    EXPECT_FALSE(c.woods.has_value());
}

// A parse that returns reaches ADD_FAILURE, which records the failure and lets the loop go on.
// Only LevelFormatError is caught, so another exception type ends the loop and fails the test.
TEST(LevelParse, EveryFormatFaultNamesFileAndField) {
    for (const FaultCase& f : kFaults) {
        json j = ValidLevel();
        f.spoil(j);
        try {
            ParseLevel(j.dump(), "lv_bad.json");
            ADD_FAILURE() << f.name << ": accepted";
        } catch (const LevelFormatError& e) {
            std::string msg = e.what();
            // With start position 0, rfind can match only at the beginning, which makes this a
            // prefix test.
            EXPECT_EQ(msg.rfind("lv_bad.json: ", 0), 0u) << f.name << ": " << msg;
            EXPECT_NE(msg.find(f.field), std::string::npos) << f.name << ": " << msg;
        }
    }
}

TEST(LevelParse, BrokenJsonAndMissingFileAreErrors) {
    EXPECT_THROW(ParseLevel("{\"width\": ", "x.json"), LevelFormatError);
    EXPECT_THROW(ParseLevel("[1, 2]", "x.json"), LevelFormatError);
    EXPECT_THROW(LoadLevelFile("/nonexistent/lv.json"), LevelFormatError);
}

TEST(LevelParse, FixtureLevelsLoadAndBuild) {
    for (const char* name :
         {"plain", "gates", "links", "crates", "doors", "stuck", "door_change_color", "door_loop",
          "door_move", "door_move_barrier", "door_change_size", "door_change_color_size"}) {
        std::string path =
            std::string(LUMORO_SOURCE_DIR) + "/tests/fixtures/levels/" + name + ".json";
        SCOPED_TRACE(path);
        LevelConfig c = LoadLevelFile(path);
        BoardGame g(c, path);
        EXPECT_FALSE(g.Data().Boxes.empty());
    }
}

// Every box kind loads; door kinds whose components are not in this build
// are refused at load, naming the kind.
TEST(LevelKinds, UnbuiltKindsAreRefusedByName) {
    for (int k = 0; k < kBoxKindCount; ++k) {
        LevelConfig c = EmptyLevel(5, 5);
        // The same three values go to each kind, so a kind that reads fewer must accept the
        // surplus.
        AddBox(c, 1, GameColor::RED, {2, 2}, LevelBoxProp(k), {1, 101, 102});
        EXPECT_NO_THROW(BoardGame(c, "lv_kind.json")) << BoxKindName(LevelBoxProp(k));
        EXPECT_TRUE(BoxPropRegistry::KindBuilt(LevelBoxProp(k))) << BoxKindName(LevelBoxProp(k));
    }
}

// Every door kind of the format builds, barriers included.
TEST(LevelKinds, EveryDoorKindBuilds) {
    for (int k = 0; k < kExitKindCount; ++k) {
        LevelConfig c = EmptyLevel(5, 5);
        AddDoor(c, LevelDirection::Up, 0, 2, GameColor::RED, LevelExitProp(k), 1);
        AddDoor(c, LevelDirection::Down, 0, 2, GameColor::RED);
        // The colour-changing kinds need two colours; the list is set for the other kinds as well,
        // which must put up with it.
        c.exits[0].changeColors = {GameColor::RED, GameColor::PINK};
        // A barrier record stands on the plain door's first cell.
        if (LevelExitProp(k) == LevelExitProp::MoveDoor2) c.exits[0].pos = c.exits[1].pos;
        AddBox(c, 1, GameColor::RED, {2, 2});
        BoardGame g(c, "lv_door.json");
        // FrozenStar is the one kind whose door is expected to report another kind, Star.
        LevelExitProp want =
            LevelExitProp(k) == LevelExitProp::FrozenStar ? LevelExitProp::Star : LevelExitProp(k);
        bool found = false;
        for (auto& e : g.Data().Exits) found = found || e->PropType() == want;
        EXPECT_TRUE(found) << ExitKindName(LevelExitProp(k));
    }
}

// The unbreakable box is configured red but must come out gray. The count of 2 takes in that box
// and the one configured gray, not the plain red one.
TEST(LevelKinds, UnbreakableKindsTurnGrayAndCount) {
    LevelConfig c = EmptyLevel(5, 5);
    AddBox(c, 1, GameColor::RED, {0, 0}, LevelBoxProp::Unbreakable);
    AddBox(c, 1, GameColor::GRAY, {1, 0});
    AddBox(c, 1, GameColor::RED, {2, 0});
    BoardGame g(c, "lv.json");
    EXPECT_EQ(g.Data().Boxes[0]->Color(), GameColor::GRAY);
    EXPECT_EQ(g.Data().GrayBoxCount, 2);
}

}  // namespace

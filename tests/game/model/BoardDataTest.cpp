/*
 * Checks the board's cell map: which cells a colour may enter, how a point becomes a cell, how
 * boxes mark and free cells, and which colours count as present. Each test builds a small level in
 * code and reads the DravelinGameData that BoardGame makes from it. Level maps carry a frame one
 * cell wide, so map[2][1] is board cell (1, 0).
 */
#include <gtest/gtest.h>

#include <limits>

#include "BoardFixture.h"

namespace {

TEST(BoardData, NodeIsFree) {
    LevelConfig c = EmptyLevel(4, 3);
    c.map[2][1] = 0;    // cell (1, 0) missing
    c.map[3][1] = 101;  // cell (2, 0) pink gate
    AddBox(c, 1, GameColor::RED, {0, 1});
    BoardGame g(c, "lv.json");
    const DravelinGameData& d = g.Data();
    struct Case {
        Vec2i cell;
        GameColor color;
        bool free;
    } cases[] = {
        {{0, 0}, GameColor::RED, true},   {{1, 0}, GameColor::RED, false},
        {{2, 0}, GameColor::PINK, true},  {{2, 0}, GameColor::RED, false},
        {{2, 0}, GameColor::GRAY, false}, {{0, 1}, GameColor::RED, false},
        {{-1, 0}, GameColor::RED, false}, {{4, 0}, GameColor::RED, false},
        {{0, 3}, GameColor::RED, false},
    };
    // The gate at (2, 0) lets pink in but neither red nor grey, and (0, 3) is off the board
    // because the rows end at 2.
    for (const Case& k : cases)
        EXPECT_EQ(d.NodeIsFree(k.cell, k.color), k.free) << k.cell.x << "," << k.cell.y;
    EXPECT_TRUE(d.Node({1, 0}).Obstacle);
    ASSERT_EQ(d.ColorObstacles.size(), 1u);
    EXPECT_EQ(d.ColorObstacles[0], (Vec2i{2, 0}));
}

// Truncation goes toward zero: -0.4 gives column 0 and -1.5 gives -1. Infinity has no int value,
// and clamping gives 0 for it.
TEST(BoardData, Vector3ToNodeTruncatesAndClamps) {
    LevelConfig c = EmptyLevel(4, 3);
    BoardGame g(c, "lv.json");
    const DravelinGameData& d = g.Data();
    float inf = std::numeric_limits<float>::infinity();
    struct Case {
        BoardPoint p;
        bool clamp;
        Vec2i cell;
    } cases[] = {
        {{-0.4f, 2.7f}, true, {0, 2}},   {{4 + 3.2f, 1.0f}, true, {4, 1}},
        {{-0.4f, 2.7f}, false, {0, 2}},  {{-1.5f, 0.2f}, false, {-1, 0}},
        {{-1.5f, -7.f}, true, {0, 0}},   {{inf, 1.5f}, true, {0, 1}},
        {{1.99f, 0.01f}, false, {1, 0}},
    };
    for (const Case& k : cases) EXPECT_EQ(d.Vector3ToNode(k.p, k.clamp), k.cell);
    // Clamping stops at the column count, 4, not at the last column, 3, so CheckNode still refuses
    // the cell.
    EXPECT_FALSE(d.CheckNode(d.Vector3ToNode({7.2f, 1}, true)));
}

TEST(BoardData, BoxDownAndUpMarkOnlyTheirCells) {
    LevelConfig c = EmptyLevel(4, 4);
    AddBox(c, 10, GameColor::RED, {1, 1});  // square
    BoardGame g(c, "lv.json");
    DravelinGameData& d = g.Data();
    EXPECT_EQ(d.Node({2, 2}).BoxIndex, 0);
    d.OnBoxUp(5);  // marks nothing
    EXPECT_EQ(d.Node({1, 1}).BoxIndex, 0);
    d.OnBoxUp(0);
    EXPECT_EQ(d.Node({2, 2}).BoxIndex, -1);
    d.OnBoxDown(0, {2, 2}, d.Boxes[0]->Offsets());  // cells off the board are skipped
    EXPECT_EQ(d.Node({3, 3}).BoxIndex, 0);
}

TEST(BoardData, SceneColoursLeaveOutStarsOnRequest) {
    LevelConfig c = EmptyLevel(4, 4);
    FakeKinds star{9};
    BoardGame g(c, "lv.json");
    g.CreateBox({1, GameColor::RED, {}, LevelBoxProp::Star, {}}, {0, 0});
    EXPECT_TRUE(g.Data().GetSceneBoxesColor(false).empty());
    EXPECT_EQ(g.Data().GetSceneBoxesColor(true).count(GameColor::RED), 1u);
}

}  // namespace

/*
 * Checks where doors sit, which held boxes they accept and when a board counts as stuck. The tests
 * fill a level with doors and boxes first, build a BoardGame from it and then question the doors
 * or the game directly, without running frames. Doors are found in Exits by their place around the
 * edge, not by the order in which they were added. Door positions in the level are framed, one
 * higher on both axes than the inner cells the boxes use. CheckReturn answers for a held box at
 * one door, while CheckFail and CheckExitFail return true when a way out remains.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/model/SimpleExitProps.h"

namespace {

using D = LevelDirection;
using C = GameColor;

TEST(DoorOrder, AroundTheBoardFromTheBottomLeft) {
    LevelConfig c = EmptyLevel(8, 8);
    AddDoor(c, D::Left, 1, 1, C::RED);
    AddDoor(c, D::Down, 4, 1, C::RED);  // framed x 5
    AddDoor(c, D::Up, 1, 1, C::RED);
    AddDoor(c, D::Right, 3, 1, C::RED);  // framed y 4
    AddDoor(c, D::Down, 1, 1, C::RED);   // framed x 2
    AddDoor(c, D::Up, 5, 1, C::RED);
    AddDoor(c, D::Left, 5, 1, C::RED);
    BoardGame g(c, "lv.json");
    std::vector<Vec2i> order;
    for (auto& e : g.Data().Exits) order.push_back(e->Config.pos);
    // An 8 cell side has its frame at 0 and 9, so the Right door from inner row 3 sits at (9, 4).
    // The bottom runs left to right, the top right to left, which puts (6, 9) before (2, 9), and
    // the left edge runs down from 6 to 2.
    std::vector<Vec2i> want = {{2, 0}, {5, 0}, {9, 4}, {6, 9}, {2, 9}, {0, 6}, {0, 2}};
    EXPECT_EQ(order, want);
}

TEST(DoorGeometry, BandStartsOnTheFirstInnerCell) {
    LevelConfig c = EmptyLevel(6, 5);
    AddDoor(c, D::Up, 2, 2, C::RED);
    AddDoor(c, D::Down, 1, 3, C::RED);
    AddDoor(c, D::Left, 1, 2, C::RED);
    AddDoor(c, D::Right, 0, 2, C::RED);
    BoardGame g(c, "lv.json");
    auto& ex = g.Data().Exits;  // bottom, right, top, left
    EXPECT_EQ(ex[0]->StartNode(), (Vec2i{1, 0}));
    EXPECT_EQ(ex[1]->StartNode(), (Vec2i{5, 0}));
    // StartNode is an inner cell, not a framed one: the top door starts in row 4, the highest of a
    // board 5 high, at its leftmost column.
    EXPECT_EQ(ex[2]->StartNode(), (Vec2i{2, 4}));
    EXPECT_EQ(ex[3]->StartNode(), (Vec2i{0, 1}));
    // One cell along the band turns x 2 into 3, and two cells deep goes down from row 4 to row 2.
    EXPECT_EQ(ex[2]->BandCell(1, 2), (Vec2i{3, 2}));
    // Depth is measured across the board from the door: 6 columns for a side door, 5 rows for the
    // bottom one.
    EXPECT_EQ(ex[1]->Depth(), 6);
    EXPECT_EQ(ex[0]->Depth(), 5);
}

// Barrier records land on plain doors whose band they stand in; a distance
// equal to the width is already the next door's first cell.
TEST(BarrierPlacement, OnlyInsideTheBand) {
    LevelConfig c = EmptyLevel(8, 6);
    AddDoor(c, D::Down, 0, 3, C::RED);   // framed x 1..3
    AddDoor(c, D::Down, 3, 3, C::PINK);  // framed x 4..6
    AddDoor(c, D::Up, 0, 3, C::RED, LevelExitProp::Star);
    BoardGame g(c, "lv.json");
    // A barrier uses the same record type as a door and is told apart by its propType. Its
    // position is framed, and propValue decides from which end of the band the index is counted.
    auto barrier = [](Vec2i pos, int value) {
        LevelExitConfig b;
        b.propType = LevelExitProp::MoveDoor2;
        b.pos = pos;
        b.propValue = value;
        return b;
    };
    auto place = [&](Vec2i pos, int value) {
        return BoardGame::PlaceBarrier(g.Data().Exits, barrier(pos, value));
    };

    auto at0 = place({1, 0}, 0);
    // ASSERT ends the test on an empty list, so the element reads below cannot go past the end.
    ASSERT_EQ(at0.size(), 1u);
    EXPECT_EQ(at0[0].exit, 0);
    EXPECT_EQ(at0[0].index, 0);
    // Framed x 3 is distance 2 from the door's start at x 1. With value 1 the index counts from
    // the far end of the three cells, 3 - 1 - 2 = 0; with value 0 the distance itself is the
    // index, 2.
    auto along = place({3, 0}, 1);  // two cells along, walking the other way on a Down door
    ASSERT_EQ(along.size(), 1u);
    EXPECT_EQ(along[0].index, 0);
    EXPECT_EQ(place({3, 0}, 0)[0].index, 2);
    auto edge = place({4, 0}, 0);  // distance 3 from the first door: the second door only
    ASSERT_EQ(edge.size(), 1u);
    EXPECT_EQ(edge[0].exit, 1);
    EXPECT_TRUE(place({1, 5}, 0).empty());  // the top door has a kind
    EXPECT_TRUE(place({2, 1}, 0).empty());  // off the band's line
}

struct LeaveCase {
    const char* name;
    // Shape 2 is a lying pair of cells, shape 3 a standing pair.
    int shape;
    Vec2i at;  // where the held box stands
    D door;
    // First inner cell along the door's edge and the number of cells covered, so 1 and 3 mean
    // cells 1 to 3.
    int from, width;
    bool leaves;
};

// One door, one held red box, an empty board of 5 x 5.
TEST(LeavingRule, BandContactAndColumns) {
    // The lying pair at (1, 4) fills columns 1 and 2, inside the band's 1 to 3, and lies in the
    // top row. At (0, 4) it keeps the contact but column 0 is outside; at (1, 3) the columns fit
    // but row 4 is not reached. Side doors compare rows instead, so the lying pair at (3, 1) needs
    // just row 1 and touches the right edge with column 4.
    const LeaveCase cases[] = {
        {"two cells in a three band", 2, {1, 4}, D::Up, 1, 3, true},
        {"one cell outside the columns", 2, {0, 4}, D::Up, 1, 3, false},
        {"not touching the band", 2, {1, 3}, D::Up, 1, 3, false},
        {"standing box, bottom door", 3, {2, 0}, D::Down, 2, 1, true},
        {"standing box, right door", 3, {4, 1}, D::Right, 1, 2, true},
        {"lying box slides out of a side door", 2, {3, 1}, D::Right, 1, 2, true},
        {"lying box across two side columns", 3, {3, 1}, D::Right, 0, 1, false},
        {"column crossing the whole board", 5, {0, 2}, D::Up, 0, 1, true},
    };
    for (const LeaveCase& k : cases) {
        LevelConfig c = EmptyLevel(5, 5);
        AddDoor(c, k.door, k.from, k.width, C::RED);
        AddBox(c, k.shape, C::RED, k.at);
        BoardGame g(c, "lv.json");
        BoardBox& b = *g.Data().Boxes[0];
        Hold(g, b, k.at);
        EXPECT_EQ(g.Data().Exits[0]->CheckReturn(b), k.leaves) << k.name;
    }
}

// The box touches the band with column 2, but its foot in column 3 still has to pass through (3,
// 4) on the way up. Contact alone is therefore not enough, and the content of that one cell
// decides.
TEST(LeavingRule, WhatStandsBetweenBlocks) {
    struct Case {
        const char* name;
        int code;       // map code of cell (3, 4), between the box's foot and the door
        bool otherBox;  // a box on (3, 4) instead
        bool leaves;
    } cases[] = {
        {"free cell", 1, false, true},
        {"gate of another colour", 101, false, false},
        {"gate of its colour", 100, false, true},
        {"missing cell", 0, false, false},
        {"another box", 1, true, false},
    };
    for (const Case& k : cases) {
        LevelConfig c = EmptyLevel(5, 5);
        AddDoor(c, D::Up, 2, 2, C::RED);
        AddBox(c, 6, C::RED, {2, 3});  // touches the band at (2, 4), foot at (3, 3)
        // The map is indexed by framed x, then framed y, which makes inner cell (3, 4) the entry
        // [4][5].
        c.map[4][5] = k.code;
        // Added after the red box, which has to stay at index 0 for the lookup below.
        if (k.otherBox) AddBox(c, 1, C::PINK, {3, 4});
        BoardGame g(c, "lv.json");
        BoardBox& b = *g.Data().Boxes[0];
        Hold(g, b, {2, 3});
        EXPECT_EQ(g.Data().Exits[0]->CheckReturn(b), k.leaves) << k.name;
    }
}

TEST(LeavingRule, ColourStarAndArrow) {
    FakeKinds kinds{2, 9};
    struct Case {
        const char* name;
        C color;
        LevelBoxProp kind;
        // 1 allows movement along x and 2 along y; rows whose kind has no arrow pass 0.
        int arrow;
        D door;
        LevelExitProp doorKind;
        bool leaves;
    } cases[] = {
        {"wrong colour", C::PINK, LevelBoxProp::Normal, 0, D::Up, LevelExitProp::Normal, false},
        {"star at plain door", C::RED, LevelBoxProp::Star, 0, D::Up, LevelExitProp::Normal, false},
        {"star at star door", C::RED, LevelBoxProp::Star, 0, D::Up, LevelExitProp::Star, true},
        {"star at frozen star door (iced)", C::RED, LevelBoxProp::Star, 0, D::Up,
         LevelExitProp::FrozenStar, false},
        {"star at open automatic star door", C::RED, LevelBoxProp::Star, 0, D::Up,
         LevelExitProp::AutomaticStar, true},
        {"star at open automatic door", C::RED, LevelBoxProp::Star, 0, D::Up,
         LevelExitProp::Automatic, false},
        {"x arrow at top door", C::RED, LevelBoxProp::Arrow, 1, D::Up, LevelExitProp::Normal,
         false},
        {"x arrow at left door", C::RED, LevelBoxProp::Arrow, 1, D::Left, LevelExitProp::Normal,
         true},
        {"y arrow at top door", C::RED, LevelBoxProp::Arrow, 2, D::Up, LevelExitProp::Normal, true},
        {"y arrow at right door", C::RED, LevelBoxProp::Arrow, 2, D::Right, LevelExitProp::Normal,
         false},
        {"arrow star at star door", C::RED, LevelBoxProp::ArrowStar, 2, D::Up, LevelExitProp::Star,
         true},
    };
    for (const Case& k : cases) {
        LevelConfig c = EmptyLevel(3, 3);
        // The value 1 gives the frozen door its ice and starts the automatic ones open. The other
        // door kinds receive it too, with no effect on the expected answers.
        AddDoor(c, k.door, 0, 3, C::RED, k.doorKind, 1);
        // The box has to touch the edge of its door, or the missing contact alone would refuse it
        // and hide the colour, star or arrow rule being tested.
        Vec2i at = k.door == D::Up ? Vec2i{1, 2} : k.door == D::Left ? Vec2i{0, 1} : Vec2i{2, 1};
        AddBox(c, 1, k.color, at, k.kind, {k.arrow});
        BoardGame g(c, "lv.json");
        BoardBox& b = *g.Data().Boxes[0];
        Hold(g, b, at);
        EXPECT_EQ(g.Data().Exits[0]->CheckReturn(b), k.leaves) << k.name;
    }
}

TEST(LeavingRule, BarrierBlocksItsColumnOnly) {
    for (int col = 0; col < 3; ++col) {
        LevelConfig c = EmptyLevel(3, 3);
        AddDoor(c, D::Up, 0, 3, C::RED);
        AddBox(c, 1, C::RED, {col, 2});
        BoardGame g(c, "lv.json");
        BoardExit& door = *g.Data().Exits[0];
        // The door takes ownership of the fake, whose last argument is the barrier's cell in the
        // band. With cell 1 of 3 blocked, a one-cell box still leaves through columns 0 and 2.
        door.SetProp(std::make_unique<FakeExitProp>(LevelExitProp::MoveDoor2, true, 1));
        BoardBox& b = *g.Data().Boxes[0];
        Hold(g, b, {col, 2});
        EXPECT_EQ(door.CheckReturn(b), col != 1) << "column " << col;
    }
}

// Stuck test: reasons and their precedence.
TEST(StuckTest, ReasonsAndPrecedence) {
    struct Case {
        const char* name;
        LevelExitProp first, second;  // door kinds stood in by refusing fakes (Normal: plain)
        int boxShape;
        bool notStuck;
        GameFailType reason;
    } cases[] = {
        {"plain doors, box too wide", LevelExitProp::Normal, LevelExitProp::Normal, 11, true,
         GameFailType::TimesUp},
        {"closed automatic", LevelExitProp::Automatic, LevelExitProp::Normal, 11, false,
         GameFailType::Automatic},
        {"moving door then automatic", LevelExitProp::MoveDoor, LevelExitProp::Automatic, 1, false,
         GameFailType::MoveDoor},
        {"automatic then moving door", LevelExitProp::Automatic, LevelExitProp::MoveDoor, 1, false,
         GameFailType::MoveDoor},
        {"size change", LevelExitProp::SizeChange, LevelExitProp::Normal, 11, false,
         GameFailType::SizeChange},
    };
    // MoveDoor wins over Automatic in either order, so the reason follows a rank and not the first
    // refusing door. A box too wide for plain doors does not make the board stuck by itself: that
    // row returns true with TimesUp.
    for (const Case& k : cases) {
        LevelConfig c = EmptyLevel(6, 6);
        AddDoor(c, D::Down, 0, 2, C::RED);
        AddDoor(c, D::Up, 0, 2, C::RED);
        AddBox(c, k.boxShape, C::RED, {0, 2});
        BoardGame g(c, "lv.json");
        // The false makes the fake refuse the box, as a closed door would.
        auto fake = [](LevelExitProp t) { return std::make_unique<FakeExitProp>(t, false); };
        if (k.first != LevelExitProp::Normal) g.Data().Exits[0]->SetProp(fake(k.first));
        if (k.second != LevelExitProp::Normal) g.Data().Exits[1]->SetProp(fake(k.second));
        // Left unset because CheckExitFail has to write it on both results; the comparison below
        // reads it even when the answer is true.
        GameFailType reason;
        EXPECT_EQ(g.CheckExitFail(reason), k.notStuck) << k.name;
        EXPECT_EQ(reason, k.reason) << k.name;
    }
}

// Barriers at cells 0 and 3 of a five-cell door leave the open runs 1 to 2 and 4. The longest is
// two cells, so a box two wide still fits and one three wide is stuck, although three cells are
// open in total.
TEST(StuckTest, BarrierRunsDecideTheWidth) {
    for (int boxWidth : {2, 3}) {
        LevelConfig c = EmptyLevel(6, 6);
        AddDoor(c, D::Down, 0, 5, C::RED);
        AddBox(c, boxWidth == 2 ? 2 : 4, C::RED, {0, 3});
        BoardGame g(c, "lv.json");
        BoardExit& door = *g.Data().Exits[0];
        door.SetProp(std::make_unique<FakeExitProp>(LevelExitProp::MoveDoor2, true, 0));
        // The second barrier must be kept beside the first. If it replaced it, cells 1 and 2 would
        // still form a run of two, but with cell 0 open as well the run would be three and the
        // wide box would pass.
        door.SetProp(std::make_unique<FakeExitProp>(LevelExitProp::MoveDoor2, true, 3));
        EXPECT_EQ(door.CheckFail(*g.Data().Boxes[0]), boxWidth == 2);
        GameFailType reason;
        EXPECT_EQ(g.CheckExitFail(reason), boxWidth == 2);
        if (boxWidth == 3) {
            EXPECT_EQ(reason, GameFailType::MoveDoor2);
        }
    }
}

TEST(StuckTest, UnmovableBoxesAreLeftOut) {
    FakeKinds arrows{2};
    LevelConfig c = EmptyLevel(4, 4);
    // Value 0 starts the door closed. A movable red box would be stuck here with the reason
    // Automatic, so the true answer below shows that the box was not counted.
    AddDoor(c, D::Down, 0, 1, C::RED, LevelExitProp::Automatic, 0);
    AddBox(c, 1, C::RED, {0, 2}, LevelBoxProp::Arrow, {0});  // moves along neither axis
    BoardGame g(c, "lv.json");
    GameFailType reason;
    EXPECT_TRUE(g.CheckExitFail(reason));
}

TEST(UndeservedBank, KeysCountDown) {
    LevelConfig c = EmptyLevel(3, 3);
    BoardGame g(c, "lv.json");
    g.Data().UndeservedKeyNum = 2;
    // The check also spends a key when it finds one, so two banked keys answer true twice and the
    // third call fails.
    EXPECT_TRUE(g.CheckUndeservedKey());
    EXPECT_TRUE(g.CheckUndeservedKey());
    EXPECT_FALSE(g.CheckUndeservedKey());
    g.Data().UndeservedScissors = {C::RED, C::PINK};
    // Scissors are matched by colour. A miss takes nothing, and the hit on pink below removes that
    // one entry and leaves the red one.
    EXPECT_FALSE(g.CheckUndeservedScissor(C::GREEN));
    EXPECT_TRUE(g.CheckUndeservedScissor(C::PINK));
    EXPECT_EQ(g.Data().UndeservedScissors.size(), 1u);
}

}  // namespace

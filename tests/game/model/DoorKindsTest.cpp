// The door kinds that change colour, move or change their band, on small
// boards built in code.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/model/ExitChangeColor.h"
#include "game/model/ExitChangeColorSize.h"
#include "game/model/ExitChangeSize.h"
#include "game/model/ExitLoop.h"
#include "game/model/ExitMoveDoor.h"
#include "game/model/ExitMoveDoor2.h"
#include "game/model/PropStrike.h"

namespace {

using D = LevelDirection;
using C = GameColor;
using E = LevelExitProp;

// A box leaves through a door: counted at once, its animation ends, and the
// work put off by a frame runs.
void LeaveThroughDoor(BoardGame& g, BoardBox& b) {
    // Delayed work runs before the animation-end call, so a door that reacts at either point has
    // finished changing when this returns and can be checked straight away.
    g.OnBoxExit(b, {true, true, true});
    g.RunDelayedWork();
    g.OnBoxExitAnimeEnd(b);
}

// The hammer: gone for good, not through a door.
void Hammer(BoardGame& g, BoardBox& b) {
    // With the last two flags false there is no animation to end, so OnBoxExitAnimeEnd is not
    // called. The first flag stays true because the box is really gone; the loop door test passes
    // it as false for a strike that leaves pieces behind.
    g.OnBoxExit(b, {true, false, false});
    g.RunDelayedWork();
}

// Gives null when the door carries another kind or none, which is why callers assert on the
// result. The index counts in the board's own door order (bottom, right, top, left), not in the
// order of the AddDoor calls, and must be within the list.
template <class T>
T* Kind(BoardGame& g, int door) {
    return dynamic_cast<T*>(g.Data().Exits[door]->GetProp());
}

// ---- colour-cycling door ----------------------------------------------------

TEST(ChangeColorDoor, NextColourStillOnTheBoard) {
    FakeKinds stars{9};
    struct Case {
        const char* name;
        std::vector<C> boxes;  // colours on the board; box 0 is the one that goes
        LevelBoxProp kind0;
        bool throughDoor;
        // The second colour is the one the door would show next. With red and pink left on the
        // board and pink showing, it wraps past green to red; with only pink left it is pink
        // itself.
        C now, markers;  // the door's colour and the colour after it
    } cases[] = {
        {"red leaves, another red stays",
         {C::RED, C::RED, C::PINK},
         LevelBoxProp::Normal,
         true,
         C::PINK,
         C::RED},
        {"the last red leaves", {C::RED, C::PINK}, LevelBoxProp::Normal, true, C::PINK, C::PINK},
        {"every other colour gone", {C::RED, C::RED}, LevelBoxProp::Normal, true, C::RED, C::RED},
        {"hammered red", {C::RED, C::RED, C::PINK}, LevelBoxProp::Normal, false, C::PINK, C::RED},
        {"hammered red star", {C::RED, C::PINK}, LevelBoxProp::Star, false, C::RED, C::PINK},
        {"red star through a door", {C::RED, C::PINK}, LevelBoxProp::Star, true, C::PINK, C::PINK},
        {"pink leaves while red shows: no change",
         {C::PINK, C::RED},
         LevelBoxProp::Normal,
         true,
         C::RED,
         C::PINK},
    };
    // Each case builds its own board, so no colour or departure carries over from the row before.
    for (const Case& k : cases) {
        LevelConfig c = EmptyLevel(6, 6);
        AddDoor(c, D::Up, 0, 2, C::RED, E::ColorChange);
        // No box in any case is green, so a door that simply stepped to the next entry would show
        // the wrong colour once it moved on from pink. The search has to pass over colours the
        // board no longer holds.
        c.exits[0].changeColors = {C::RED, C::PINK, C::GREEN};
        // Box 0 alone takes the special kind. A hammered star leaves the door on red even though
        // no red box remains, while the same star going through a door moves it to pink.
        for (size_t i = 0; i < k.boxes.size(); ++i)
            AddBox(c, 1, k.boxes[i], {static_cast<int>(i), 0},
                   i == 0 ? k.kind0 : LevelBoxProp::Normal);
        BoardGame g(c, "lv.json");
        auto* door = Kind<ExitChangeColor>(g, 0);
        ASSERT_TRUE(door);
        EXPECT_EQ(g.Data().Exits[0]->Config.color, C::RED) << k.name;
        BoardBox& b = *g.Data().Boxes[0];
        if (k.throughDoor)
            LeaveThroughDoor(g, b);
        else
            Hammer(g, b);
        EXPECT_EQ(door->Current(), k.now) << k.name;
        EXPECT_EQ(g.Data().Exits[0]->Config.color, k.now) << k.name;
        // When the door does not change, its next colour is not worked out again: after the pink
        // box leaves in the last case it is still pink, though only a red box is left.
        EXPECT_EQ(door->Next(), k.markers) << k.name;
    }
}

// Green is on the board here, unlike in the cases above, so after red runs out the cycle reads
// pink now and green next.
TEST(ChangeColorDoor, VacuumChangesOnceAtItsEnd) {
    LevelConfig c = EmptyLevel(6, 6);
    AddDoor(c, D::Up, 0, 2, C::RED, E::ColorChange);
    c.exits[0].changeColors = {C::RED, C::PINK, C::GREEN};
    for (int i = 0; i < 3; ++i) AddBox(c, 1, C::RED, {i, 0});
    AddBox(c, 1, C::PINK, {4, 0});
    AddBox(c, 1, C::GREEN, {5, 0});
    BoardGame g(c, "lv.json");
    auto* door = Kind<ExitChangeColor>(g, 0);
    // The boxes go without their delayed work or animation ends being run, as they are one vacuum
    // strike. Reacting to each of them would give up to three changes instead of one.
    for (int i = 0; i < 3; ++i) g.OnBoxExit(*g.Data().Boxes[i], {true, true, false});
    EXPECT_EQ(door->Changes(), 0);
    // The door's change hangs on this closing call: the count is 0 just before it and 1 just
    // after.
    PropStrike::VacuumEnd(g, C::RED, true);
    EXPECT_EQ(door->Changes(), 1);
    EXPECT_EQ(door->Current(), C::PINK);
    EXPECT_EQ(door->Next(), C::GREEN);
}

// ---- loop door ----------------------------------------------------------------

TEST(LoopDoor, FlipsOnEveryRealDeparture) {
    LevelConfig c = EmptyLevel(5, 5);
    // The last argument carries the door's second colour as a number, so the pair is red from the
    // door itself and dark blue from the value.
    AddDoor(c, D::Up, 0, 2, C::RED, E::LoopDoor, static_cast<int>(C::DARK_BLUE));
    // Three boxes are pink, a colour the door never takes, to show that a flip depends on a box
    // departing and not on its colour. The dark blue box stays and is used to probe the door.
    for (int i = 0; i < 4; ++i) AddBox(c, 1, i == 3 ? C::DARK_BLUE : C::PINK, {i, 0});
    BoardGame g(c, "lv.json");
    BoardExit& door = *g.Data().Exits[0];
    auto* loop = Kind<ExitLoop>(g, 0);
    ASSERT_TRUE(loop);
    EXPECT_TRUE(door.EdgeHidden());
    // CheckColor accepts either colour of the pair whichever one is showing. CanExit below is the
    // stricter test: it refuses the blue box until blue is the colour in force.
    EXPECT_TRUE(loop->CheckColor(C::RED) && loop->CheckColor(C::DARK_BLUE));
    EXPECT_FALSE(loop->CheckColor(C::PINK));
    auto& boxes = g.Data().Boxes;
    EXPECT_FALSE(loop->CanExit(*boxes[3]));
    Hammer(g, *boxes[0]);
    EXPECT_EQ(door.Config.color, C::DARK_BLUE);
    // The same box is looked up by the same index after another has departed, so these tests rely
    // on a departed box not shifting the others in the list.
    EXPECT_TRUE(loop->CanExit(*boxes[3]));
    g.OnBoxExit(*boxes[1], {false, false, false});  // a strike that leaves pieces
    EXPECT_EQ(door.Config.color, C::DARK_BLUE);
    LeaveThroughDoor(g, *boxes[2]);
    EXPECT_EQ(door.Config.color, C::RED);
    // Red to blue with the hammer, then blue to red through the door. The strike in between counts
    // for nothing.
    EXPECT_EQ(loop->Flips(), 2);
}

// ---- moving door (lid) -----------------------------------------------------------

// Four doors, listed bottom, right, top, left; the lid starts on the right door.
TEST(MoveDoor, JumpsToTheNextFreeDoor) {
    // Counter-clockwise adds one to the list index and clockwise takes one away, both wrapping.
    // From door 1 clockwise, with door 0 taken, the lid goes past 0 to 3. Counter-clockwise with
    // 2, 3 and 0 taken, it comes back to door 1.
    struct Case {
        const char* name;
        int value;               // 1 clockwise
        std::vector<int> kinds;  // doors 0..3 that carry a star kind
        int lands;
    } cases[] = {
        {"clockwise steps back in the list", 1, {}, 0},
        {"counter-clockwise steps on", 0, {}, 2},
        {"skips a door with a kind", 0, {2}, 3},
        {"skips round the end of the list", 1, {0}, 3},
        {"none free: stays", 0, {0, 2, 3}, 1},
    };
    for (const Case& k : cases) {
        LevelConfig c = EmptyLevel(5, 5);
        auto kindOf = [&](int door) {
            return std::find(k.kinds.begin(), k.kinds.end(), door) != k.kinds.end() ? E::Star
                                                                                    : E::Normal;
        };
        // Doors are added in the same order the board lists them, so the index in the config and
        // the index in Exits agree throughout this test.
        AddDoor(c, D::Down, 1, 2, C::RED, kindOf(0));
        AddDoor(c, D::Right, 1, 2, C::RED, E::MoveDoor, k.value);
        AddDoor(c, D::Up, 1, 2, C::RED, kindOf(2));
        AddDoor(c, D::Left, 1, 2, C::RED, kindOf(3));
        AddBox(c, 1, C::PINK, {2, 2});
        AddBox(c, 1, C::PINK, {3, 3});
        BoardGame g(c, "lv.json");
        auto* lid = Kind<ExitMoveDoor>(g, 1);
        ASSERT_TRUE(lid) << k.name;
        // The departure is reported directly because the Hammer helper would also run the delayed
        // work, and the moment when the lid is still on its old door could not be checked.
        g.OnBoxExit(*g.Data().Boxes[0], {true, false, false});
        // The lid lands a frame later.
        EXPECT_EQ(lid->Exit(), g.Data().Exits[1].get()) << k.name;
        // Work is queued even in the case where no door is free, so a pending jump does not mean
        // that the lid will end up elsewhere.
        ASSERT_TRUE(g.HasDelayedWork()) << k.name;
        g.RunDelayedWork();
        EXPECT_EQ(lid->Exit(), g.Data().Exits[k.lands].get()) << k.name;
        // The lid itself is handed to the new door, not a copy of it, so the pointer taken before
        // the move still refers to it.
        EXPECT_EQ(g.Data().Exits[k.lands]->GetProp(), lid) << k.name;
        // In the case where the lid stays, door 1 rightly still has its kind.
        if (k.lands != 1) {
            EXPECT_FALSE(g.Data().Exits[1]->HasProp()) << k.name;
        }
    }
}

TEST(MoveDoor, TheDoorUnderTheLidLetsNothingOut) {
    LevelConfig c = EmptyLevel(4, 4);
    AddDoor(c, D::Up, 0, 1, C::RED, E::MoveDoor, 0);
    AddDoor(c, D::Down, 3, 1, C::PINK);
    AddBox(c, 1, C::RED, {0, 3});
    AddBox(c, 1, C::PINK, {3, 0});
    BoardGame g(c, "lv.json");
    // The bottom door sorts ahead of the top one although it was added second, so the lid begins
    // at index 1.
    auto& exits = g.Data().Exits;  // the pink door first, then the red one
    BoardBox& red = *g.Data().Boxes[0];
    Hold(g, red, {0, 3});
    // The box has the door's colour and stands on the top row under it, so the lid is what stops
    // it.
    EXPECT_FALSE(exits[1]->CheckReturn(red));
    // Pink leaving moves the lid counter-clockwise from index 1, wrapping to index 0. The red box
    // has not moved, yet it can now leave.
    LeaveThroughDoor(g, *g.Data().Boxes[1]);
    EXPECT_TRUE(exits[1]->CheckReturn(red));
    EXPECT_EQ(exits[0]->PropType(), E::MoveDoor);
}

// ---- one-cell barrier --------------------------------------------------------------

TEST(MoveDoor2, StepsAlongTheBandThenJumps) {
    // An Up door of 3 walked counter-clockwise (not forward), the record on
    // its last cell; a plain door of 2 on the right edge, a star door at the bottom.
    LevelConfig c = EmptyLevel(5, 5);
    AddDoor(c, D::Up, 1, 3, C::RED);
    AddDoor(c, D::Right, 0, 2, C::RED);
    AddDoor(c, D::Down, 0, 2, C::RED, E::Star);
    // A barrier is written as an extra exit record and tied to a door by its position. It does not
    // become a door itself: four records give three doors, one of them holding a barrier.
    LevelExitConfig barrier;
    barrier.propType = E::MoveDoor2;
    // The door starts at column 1 and is 3 wide, so an offset of 2 puts the barrier on its last
    // cell, index 2.
    barrier.pos = c.exits[0].pos + Vec2i{2, 0};
    barrier.propValue = 0;
    c.exits.push_back(barrier);
    for (int i = 0; i < 5; ++i) AddBox(c, 1, C::PINK, {i, 2});
    BoardGame g(c, "lv.json");
    auto& exits = g.Data().Exits;  // bottom (star), right, top
    ASSERT_EQ(exits.size(), 3u);
    ASSERT_EQ(exits[2]->Barriers().size(), 1u);
    auto* b = dynamic_cast<ExitMoveDoor2*>(exits[2]->Barriers()[0].get());
    // With no main kind on the door, the barrier's kind is what it reports. The star door further
    // down shows the other case.
    EXPECT_EQ(exits[2]->PropType(), E::MoveDoor2);
    EXPECT_FALSE(b->IsForward());
    std::vector<int> cols = {b->GetObsIndex()};
    // Each departure moves the barrier one cell. Two departures take it from index 2 to 0, still
    // on the same door, and the third has no cell left to step to.
    for (int i = 0; i < 2; ++i) {
        Hammer(g, *g.Data().Boxes[i]);
        cols.push_back(b->GetObsIndex());
    }
    EXPECT_EQ(cols, (std::vector<int>{2, 1, 0}));
    // Past the band's end: counter-clockwise is the next door in the list,
    // wrapping to the bottom door, although it carries a kind.
    Hammer(g, *g.Data().Boxes[2]);
    // The top door is last at index 2, so the next one wraps to 0. Unlike the lid, the barrier
    // does not skip a door that has a kind, since it is kept in a separate list beside the main
    // one.
    EXPECT_EQ(b->Exit(), exits[0].get());
    EXPECT_EQ(exits[0]->Barriers().size(), 1u);
    EXPECT_TRUE(exits[2]->Barriers().empty());
    EXPECT_EQ(exits[0]->PropType(), E::Star);  // the main kind reports first
    EXPECT_EQ(b->ExitIndex(), 0);
    EXPECT_EQ(b->GetObsIndex(), 0);  // counter-clockwise on a Down door walks from its first cell
}

TEST(MoveDoor2, ReviveJumpsStraightToTheNextDoor) {
    LevelConfig c = EmptyLevel(5, 5);
    AddDoor(c, D::Up, 0, 1, C::RED);
    AddDoor(c, D::Down, 0, 3, C::PINK);
    LevelExitConfig barrier;
    barrier.propType = E::MoveDoor2;
    barrier.pos = c.exits[0].pos;
    // With only two doors, either direction leads to the other one, so the value does not affect
    // where the barrier lands.
    barrier.propValue = 1;
    c.exits.push_back(barrier);
    AddBox(c, 1, C::RED, {0, 2});
    BoardGame g(c, "lv.json");
    auto& exits = g.Data().Exits;  // bottom, top
    GameFailType reason;
    // Despite its name, CheckExitFail returns true when the board is not stuck. On false it fills
    // in the reason, which has no value before that, so it is read only after a false result.
    EXPECT_FALSE(g.CheckExitFail(reason));
    EXPECT_EQ(reason, GameFailType::MoveDoor2);
    g.GameFail(reason);
    g.GameRevive();
    // The checks wait for the delayed work, so that a jump put off by a frame has landed before
    // the doors are examined.
    g.RunDelayedWork();
    EXPECT_TRUE(exits[1]->Barriers().empty());
    ASSERT_EQ(exits[0]->Barriers().size(), 1u);
    // The barrier still exists, but now sits on the pink door, which the red box does not need.
    EXPECT_TRUE(g.CheckExitFail(reason));
}

// ---- size-changing doors -----------------------------------------------------------

TEST(ChangeSizeDoor, NearAndFarNarrowBands) {
    // A negative value starts the door wide, a positive one narrow, and each departure switches
    // between the two. The far band is measured from the door's end: 2 cells on a 4-wide door
    // start at column 4 - 2 = 2.
    struct Case {
        const char* name;
        int width, value;
        int departures;
        bool narrow;
        int firstColumn, bandWidth;  // of the band in force, from the door's first cell
    } cases[] = {
        {"2 on a 3-wide door starts narrow at the near end", 3, 2, 0, true, 0, 2},
        {"2 on a 3-wide door, one departure: wide", 3, 2, 1, false, 0, 3},
        {"-12 on a 4-wide door starts wide", 4, -12, 0, false, 0, 4},
        {"-12 on a 4-wide door, one departure: the far two", 4, -12, 1, true, 2, 2},
        {"-12 on a 4-wide door, two departures: wide again", 4, -12, 2, false, 0, 4},
        {"21 is a near band of 1", 4, 21, 0, true, 0, 1},
    };
    for (const Case& k : cases) {
        LevelConfig c = EmptyLevel(5, 5);
        AddDoor(c, D::Up, 0, k.width, C::RED, E::SizeChange, k.value);
        // The boxes are pink and the door red, so the switch cannot depend on the departing box
        // matching the door. Three boxes leave at least one on the board after the two departures
        // of the longest case.
        for (int i = 0; i < 3; ++i) AddBox(c, 1, C::PINK, {i, 0});
        BoardGame g(c, "lv.json");
        BoardExit& door = *g.Data().Exits[0];
        auto* size = Kind<ExitChangeSize>(g, 0);
        ASSERT_TRUE(size) << k.name;
        EXPECT_TRUE(door.EdgeHidden());
        for (int i = 0; i < k.departures; ++i) Hammer(g, *g.Data().Boxes[i]);
        EXPECT_EQ(size->IsMinSize(), k.narrow) << k.name;
        EXPECT_EQ(size->Width(), k.bandWidth) << k.name;
        EXPECT_EQ(size->StartPos(), door.BandCell(k.firstColumn, 0)) << k.name;
        EXPECT_EQ(door.Config.width, k.width) << k.name;  // the door's own band stays
    }
}

// Value 2 starts the door narrow, so just columns 0 and 1 are open on the top row, y = 4. A
// two-wide box at column 1 covers columns 1 and 2 and is refused, though the full door would take
// it.
TEST(ChangeSizeDoor, BandTest) {
    struct Case {
        const char* name;
        int shape;
        Vec2i at;
        bool leaves;
    } cases[] = {
        {"two wide in the near two cells", 2, {0, 4}, true},
        {"one cell on the third column", 1, {2, 4}, false},
        {"two wide across the band's end", 2, {1, 4}, false},
        {"only some cells reach the first row", 6, {0, 3}, true},
    };
    for (const Case& k : cases) {
        LevelConfig c = EmptyLevel(5, 5);
        AddDoor(c, D::Up, 0, 3, C::RED, E::SizeChange, 2);
        AddBox(c, k.shape, C::RED, k.at);
        BoardGame g(c, "lv.json");
        BoardBox& b = *g.Data().Boxes[0];
        Hold(g, b, k.at);
        EXPECT_EQ(g.Data().Exits[0]->CheckReturn(b), k.leaves) << k.name;
    }
}

TEST(ChangeSizeDoor, ABoxBehindAnotherInItsColumnFails) {
    LevelConfig c = EmptyLevel(5, 5);
    // The door starts wide, so column 1 is well inside the band and its width cannot be the reason
    // for the refusal. The pink box at (1,4) stands between the red one and the edge.
    AddDoor(c, D::Up, 0, 3, C::RED, E::SizeChange, -2);  // wide
    AddBox(c, 3, C::RED, {1, 2});                        // standing, cells (1,2) (1,3)
    AddBox(c, 1, C::PINK, {1, 4});
    BoardGame g(c, "lv.json");
    BoardBox& b = *g.Data().Boxes[0];
    Hold(g, b, {1, 2});
    auto* size = Kind<ExitChangeSize>(g, 0);
    EXPECT_FALSE(size->CheckReturn(b));
}

// Size and colour switch together: wide goes with the first colour in the list and narrow with the
// second. The box positions separate the two tests, as column 2 is open only when wide and column
// 0 in both states.
TEST(ChangeColorSizeDoor, WideRedNarrowBlue) {
    LevelConfig c = EmptyLevel(5, 5);
    AddDoor(c, D::Up, 0, 3, C::RED, E::SizeColorChange, -1);  // wide first, narrow 1 near
    c.exits[0].changeColors = {C::RED, C::DARK_BLUE};
    AddBox(c, 1, C::RED, {2, 4});
    AddBox(c, 1, C::DARK_BLUE, {0, 4});
    AddBox(c, 1, C::DARK_BLUE, {1, 4});
    AddBox(c, 1, C::PINK, {4, 0});
    BoardGame g(c, "lv.json");
    BoardExit& door = *g.Data().Exits[0];
    auto& boxes = g.Data().Boxes;
    // The first three boxes are held where they already stand, so the checks below depend on the
    // door's state alone. The pink box is there just to trigger the switch.
    for (int i = 0; i < 3; ++i) Hold(g, *boxes[i], boxes[i]->Pos);
    EXPECT_EQ(door.Config.color, C::RED);
    EXPECT_TRUE(door.CheckReturn(*boxes[0]));
    // This box is within the wide band, so its colour is what keeps it in.
    EXPECT_FALSE(door.CheckReturn(*boxes[1]));
    Hammer(g, *boxes[3]);
    EXPECT_EQ(door.Config.color, C::DARK_BLUE);
    // Refused on both counts now: the door shows blue, and column 2 lies outside the one-cell
    // band.
    EXPECT_FALSE(door.CheckReturn(*boxes[0]));
    EXPECT_TRUE(door.CheckReturn(*boxes[1]));   // in the narrow band
    EXPECT_FALSE(door.CheckReturn(*boxes[2]));  // blue, but outside it
}

TEST(ChangeSizeDoor, VacuumOfTwoLeavesTheBandAsItWas) {
    LevelConfig c = EmptyLevel(5, 5);
    AddDoor(c, D::Up, 0, 3, C::RED, E::SizeChange, 1);
    AddBox(c, 1, C::PINK, {0, 0});
    AddBox(c, 1, C::PINK, {1, 0});
    BoardGame g(c, "lv.json");
    auto* size = Kind<ExitChangeSize>(g, 0);
    // Reporting exits inside a range loop needs OnBoxExit to leave the box list's length alone
    // while the loop runs.
    for (auto& b : g.Data().Boxes) g.OnBoxExit(*b, {true, true, false});
    PropStrike::VacuumEnd(g, C::PINK, true);
    // Both departures count towards the state: narrow to wide to narrow again. An odd number would
    // have left the door wide.
    EXPECT_TRUE(size->IsMinSize());
    EXPECT_EQ(size->Changes(), 1);  // one animation at the vacuum's end
}

// ---- stuck reasons and revives -------------------------------------------------------

TEST(DoorKindsStuck, ReasonThenReviveFrees) {
    struct Case {
        const char* name;
        E kind;
        int value;
        // In the narrow-band row a two-wide box meets a band of 1 on a 3-wide door, so only
        // widening can free it. In the last row the red box would fit, but the narrow state shows
        // dark blue.
        int width;
        int boxShape;
        C boxColor;
        GameFailType reason;
    } cases[] = {
        {"moving door", E::MoveDoor, 0, 1, 1, C::RED, GameFailType::MoveDoor},
        {"one-cell barrier", E::MoveDoor2, 0, 1, 1, C::RED, GameFailType::MoveDoor2},
        {"loop door shows the other colour", E::LoopDoor, static_cast<int>(C::DARK_BLUE), 1, 1,
         C::DARK_BLUE, GameFailType::LoopDoor},
        {"narrow band too narrow", E::SizeChange, 1, 3, 2, C::RED, GameFailType::SizeChange},
        {"narrow colour is another", E::SizeColorChange, 1, 3, 1, C::RED,
         GameFailType::SizeColorChange},
    };
    for (const Case& k : cases) {
        LevelConfig c = EmptyLevel(5, 5);
        // The kind's door on top; a pink door at the bottom for the lid and
        // the barrier to move to.
        AddDoor(c, D::Up, 0, k.width, C::RED, k.kind == E::MoveDoor2 ? E::Normal : k.kind, k.value);
        // Set for every row to keep the setup uniform; the size-and-colour door is the one whose
        // row depends on it.
        c.exits[0].changeColors = {C::RED, C::DARK_BLUE};
        AddDoor(c, D::Down, 0, 3, C::PINK);
        // The barrier cannot be given to AddDoor as the door's kind, so the top door is made plain
        // and a separate record at its first cell carries the barrier.
        if (k.kind == E::MoveDoor2) {
            LevelExitConfig barrier;
            barrier.propType = E::MoveDoor2;
            barrier.pos = c.exits[0].pos;
            c.exits.push_back(barrier);
        }
        // The box stands at y = 2, away from the top row, so the stuck check must judge whether it
        // could ever leave and not whether it touches a door now.
        AddBox(c, k.boxShape, k.boxColor, {0, 2});
        BoardGame g(c, "lv.json");
        GameFailType reason;
        EXPECT_FALSE(g.CheckExitFail(reason)) << k.name;
        EXPECT_EQ(reason, k.reason) << k.name;
        // The revive acts on the reason the board failed with, so GameFail has to come first.
        // Delayed work follows because the lid and the barrier move a frame later.
        g.GameFail(reason);
        g.GameRevive();
        g.RunDelayedWork();
        EXPECT_TRUE(g.CheckExitFail(reason)) << k.name << ": still stuck after the revive";
    }
}

// The door is already wide, so a revive that merely switched the size, as a departure does, would
// make it narrow and block more than before. It has to set the wide state outright.
TEST(DoorKindsStuck, ChangeSizeReviveAlwaysWidens) {
    LevelConfig c = EmptyLevel(5, 5);
    AddDoor(c, D::Up, 0, 3, C::RED, E::SizeChange, -1);  // wide
    AddBox(c, 1, C::RED, {0, 2});
    BoardGame g(c, "lv.json");
    auto* size = Kind<ExitChangeSize>(g, 0);
    // Called on the kind directly, without failing the board, since a wide door would not be
    // reported as the reason here.
    size->OnGameRevive(GameFailType::SizeChange);
    EXPECT_FALSE(size->IsMinSize());
    size->OnGameRevive(GameFailType::MoveDoor);  // another reason: nothing
    EXPECT_FALSE(size->IsMinSize());
}

// The red box is one of the door's listed colours, which is enough for the check to pass without
// any departure. The reason is not read, as it means nothing after a true result.
TEST(DoorKindsStuck, ColourCyclingDoorIsNeverTheReason) {
    LevelConfig c = EmptyLevel(5, 5);
    AddDoor(c, D::Up, 0, 2, C::RED, E::ColorChange);
    c.exits[0].changeColors = {C::PINK, C::RED};
    AddBox(c, 1, C::RED, {0, 2});
    BoardGame g(c, "lv.json");
    GameFailType reason;
    EXPECT_TRUE(g.CheckExitFail(reason));
}

}  // namespace

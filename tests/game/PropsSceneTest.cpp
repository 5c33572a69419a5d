// Props played on a real level object: the waits, the touch blocker, what a
// cancel gives back, and a strike that ends the level.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "game/DravelinBomb.h"
#include "game/model/PropStrike.h"

namespace {

using S = DravelinGameState;

// plain.json: a red lying domino on (0,3)-(1,3), a pink standing domino on
// (3,2)-(3,3) and a grey box on (2,0).
const BoardPoint kRed = CellCentre({0, 3});
const BoardPoint kPink = CellCentre({3, 3});

TEST_F(LevelScene, HammerTakesAWholeBoxAndReleasesTheTouchesWhilePlaying) {
    Load("plain");
    ASSERT_TRUE(game->UseItem3(false));
    EXPECT_EQ(game->Data().State, S::Gaming);  // the first use starts the level
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(game->Data().Timer, 60);  // the clock stands while the hammer waits
    game->SelectItem3Box(kRed);
    EXPECT_FALSE(game->ItemRevoke(3));  // the target is chosen: no cancel any more
    EXPECT_EQ(services.touchBlocks, 1);
    engine.RunFor(2.5);
    EXPECT_TRUE(game->Data().Boxes[0]->IsExit());
    EXPECT_EQ(game->Data().ItemState, DravelinItemState::Normal);
    EXPECT_EQ(services.touchReleases, 1);
    EXPECT_TRUE(services.propsGiven.empty());
}

TEST_F(LevelScene, StrikeThatWinsKeepsTheWinsTouchBlocker) {
    Load("plain");
    for (BoardPoint target : {kRed, kPink}) {
        ASSERT_TRUE(game->UseItem3(false));
        game->SelectItem3Box(target);
        engine.RunFor(2.5);
    }
    EXPECT_EQ(game->Data().State, S::Win);
    // One release after the first strike; none after the winning one.
    EXPECT_EQ(services.touchReleases, 1);
    // A prop tapped once the level is won does not start, so nothing is spent.
    EXPECT_FALSE(game->UseItem2(false));
    EXPECT_FALSE(game->UseItem1(false));
}

TEST_F(LevelScene, MissileMarksTargetsAndLeavesThePieceAsANewBox) {
    Load("plain");
    ASSERT_TRUE(game->UseItem2(false));
    // Both dominoes are marked, the grey box too: four cells and one.
    EXPECT_EQ(game->Bomb()->Targets().size(), 5u);
    game->SelectItem2Box(kRed);
    EXPECT_TRUE(game->Bomb()->Targets().empty());
    engine.RunFor(0.5);
    EXPECT_FALSE(game->Data().Boxes[0]->IsExit());  // still in flight
    engine.RunFor(0.6);
    ASSERT_EQ(game->Data().Boxes.size(), 4u);
    EXPECT_TRUE(game->Data().Boxes[0]->IsExit());
    EXPECT_EQ(game->Data().Boxes[3]->Pos, (Vec2i{1, 3}));
    EXPECT_TRUE(game->BoxView(3));
    EXPECT_EQ(game->Data().ItemState, DravelinItemState::Normal);
}

TEST_F(LevelScene, CancelGivesOneBackOnlyWhileThePropWaits) {
    Load("plain");
    ASSERT_TRUE(game->UseItem2(false));
    EXPECT_TRUE(game->ItemRevoke(2));
    EXPECT_TRUE(game->Bomb()->Targets().empty());
    EXPECT_FALSE(game->ItemRevoke(2));  // a second cancel during the strip's fade
    EXPECT_EQ(services.propsGiven, (std::vector<int>{3002}));
    ASSERT_TRUE(game->UseItem4(false));
    EXPECT_FALSE(game->UseItem3(false));       // one targeting prop at a time
    game->SelectItem4Box(CellCentre({5, 5}));  // an empty cell: the vacuum keeps waiting
    EXPECT_TRUE(game->ItemRevoke(4));
    EXPECT_EQ(services.propsGiven, (std::vector<int>{3002, 3004}));
}

TEST_F(LevelScene, VacuumTakesTheColourAndEndsAfterItsFlight) {
    Load("plain");
    ASSERT_TRUE(game->UseItem4(false));
    game->SelectItem4Box(kPink);
    EXPECT_TRUE(game->Data().Boxes[1]->IsExit());  // taken at once, flies afterwards
    EXPECT_TRUE(game->VacuumObject()->activeSelf());
    engine.RunFor(3.0);
    EXPECT_EQ(game->Data().ItemState, DravelinItemState::Item4);  // still flying
    engine.RunFor(1.0);
    EXPECT_EQ(game->Data().ItemState, DravelinItemState::Normal);
    EXPECT_FALSE(game->VacuumObject()->activeSelf());
}

TEST_F(LevelScene, FreezeHoldsTheClockTenSeconds) {
    Load("plain");
    ASSERT_TRUE(game->UseItem1(false));
    engine.RunFor(9.5);
    EXPECT_FLOAT_EQ(game->Data().Timer, 60);
    engine.RunFor(1.5);
    EXPECT_LT(game->Data().Timer, 60);
}

}  // namespace

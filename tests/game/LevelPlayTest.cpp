/*
 * Plays fixture levels through the pointer and checks the outcome in the game state and in the
 * recorded service calls. Drag covers a whole pick, move and release, while the gate and link
 * cases press and release by hand to look at the board with a box still held. Results that follow
 * an animation or a delay are checked after RunFor.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "LevelSceneFixture.h"
#include "game/DravelinBox.h"
#include "game/DravelinColorObstacle.h"
#include "game/DravelinGameScene.h"

namespace {

using S = DravelinGameState;

TEST_F(LevelScene, PlainLevelFromFirstPickToWin) {
    Load("plain");
    if (const char* dir = std::getenv("LUMORO_SHOTS")) Shot(std::string(dir) + "/plain.png");
    DravelinGameData& d = game->Data();
    EXPECT_EQ(d.State, S::Start);
    // Red domino at (0, 3) goes up to the red door at the top left.
    Drag({0.5f, 3.5f}, {0.5f, 6.4f});
    EXPECT_EQ(d.State, S::Gaming);
    EXPECT_TRUE(d.Boxes[0]->IsExit());
    // The model counts the box as gone at once, but its view is hidden later, so time has to pass
    // before the next check.
    engine.RunFor(2);
    EXPECT_FALSE(game->BoxView(0)->gameObject()->activeSelf());
    // Pink column at (3, 2) goes down to the pink door.
    Drag({3.5f, 2.5f}, {3.5f, -0.6f});
    EXPECT_EQ(d.State, S::Win);
    EXPECT_EQ(services.badgeLevel, 1);
    EXPECT_EQ(services.badgeCount, 3);  // the level's difficulty
    engine.RunFor(1.5);
    EXPECT_EQ(services.winPanels, 1);
    // The level played is 1, so the level saved is the next one. Two drags make the two steps.
    EXPECT_EQ(services.savedLevel, 2);
    EXPECT_EQ(services.passSteps, 2);
    EXPECT_EQ(services.potCoins, 200);
}

TEST_F(LevelScene, TimeRunsOutThenReviveAddsTime) {
    Load("plain");
    Drag({2.5f, 0.5f}, {2.5f, 0.5f});  // pick the grey box: the clock starts
    EXPECT_EQ(game->Data().State, S::Gaming);
    engine.RunFor(61);
    EXPECT_EQ(game->Data().State, S::Fail);
    ASSERT_EQ(services.revives.size(), 1u);
    EXPECT_EQ(services.revives[0], GameFailType::TimesUp);
    game->GameRevive();
    engine.Step(1.0 / 60);
    // The cast drops the fraction, so a timer from 20 up to just under 21 passes.
    EXPECT_EQ(static_cast<int>(game->Data().Timer), 20);
}

TEST_F(LevelScene, ShutAutomaticDoorFailsAsStuck) {
    Load("stuck");
    // The pink box leaves; the automatic red door shuts behind it.
    Drag({3.5f, 0.5f}, {4.6f, 0.5f});
    EXPECT_TRUE(game->Data().Boxes[1]->IsExit());
    engine.RunFor(3);
    EXPECT_EQ(game->Data().State, S::Fail);
    ASSERT_EQ(services.revives.size(), 1u);
    EXPECT_EQ(services.revives[0], GameFailType::Automatic);
}

TEST_F(LevelScene, GatesSinkForTheirColourOnly) {
    Load("gates");
    ASSERT_EQ(game->Gates().size(), 2u);
    // Pressed without a release, because the gates have to be looked at while the box is held.
    input->OnPointerDown(Screen({2.5f, 0.5f}));  // the red box
    engine.RunFor(0.3);
    int down = 0;
    // Each bool adds 0 or 1, so the sum is the number of lowered gates.
    for (auto* g : game->Gates()) down += g->IsDown();
    EXPECT_EQ(down, 1);
    input->OnPointerUp();
    engine.RunFor(0.3);
    for (auto* g : game->Gates()) EXPECT_FALSE(g->IsDown());
}

TEST_F(LevelScene, SecondPressWhileHeldIsIgnored) {
    Load("links");
    input->OnPointerDown(Screen({1.5f, 1.5f}));
    engine.Step(1.0 / 60);
    ASSERT_EQ(game->Board().Held().size(), 2u);  // the linked pair
    input->OnPointerDown(Screen({3.5f, 3.5f}));
    engine.Step(1.0 / 60);
    // Box 0 still leading the held list shows that the second press did not replace the first.
    EXPECT_EQ(game->Board().Held().front().box, 0);
    input->OnPointerUp();
    engine.Step(1.0 / 60);
    EXPECT_FALSE(game->Board().IsSelect());
}

}  // namespace

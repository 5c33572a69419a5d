#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"

namespace {

constexpr float kStep = 0.02f;
using C = GameColor;

struct DragCase {
    const char* name;
    BoardPoint start;           // the box's position before the step
    BoardPoint pointer;         // where the anchor should go
    std::vector<Vec2i> blocks;  // other boxes' cells
    BoardPoint expect;
};

// A one-cell red box on an empty 6 x 6 board, one step of 0.02 s (factor 0.5).
TEST(DragStep, AxisChoiceDiagonalAndCaps) {
    const DragCase cases[] = {
        {"free pull moves half way", {2.5f, 2.5f}, {3.0f, 2.9f}, {}, {2.75f, 2.7f}},
        {"long pull capped at 0.85", {2.5f, 2.5f}, {5.5f, 2.5f}, {}, {3.35f, 2.5f}},
        {"blocked right snaps x to centre", {2.5f, 2.5f}, {4.5f, 2.5f}, {{3, 2}}, {2.5f, 2.5f}},
        {"blocked right still moves up", {2.5f, 2.5f}, {4.5f, 3.5f}, {{3, 2}}, {2.5f, 3.0f}},
        {"diagonal blocked, larger pull x, centred: 0.05 cap",
         {2.5f, 2.5f},
         {3.5f, 3.0f},
         {{3, 3}},
         {2.55f, 2.5f}},
        {"diagonal blocked, tie goes to y", {2.5f, 2.5f}, {3.5f, 3.5f}, {{3, 3}}, {2.5f, 2.55f}},
        {"diagonal blocked off centre: 0.85 cap",
         {2.2f, 2.5f},
         {3.5f, 3.0f},
         {{3, 3}},
         {2.85f, 2.5f}},
        {"off the board to the left", {0.5f, 2.5f}, {-2.0f, 2.5f}, {}, {0.5f, 2.5f}},
    };
    for (const DragCase& k : cases) {
        LevelConfig c = EmptyLevel(6, 6);
        AddBox(c, 1, C::RED, {2, 2});
        for (Vec2i b : k.blocks) AddBox(c, 1, C::PINK, b);
        BoardGame g(c, "lv.json");
        BoardBox& box = *g.Data().Boxes[0];
        ASSERT_TRUE(g.SelectBox(box.Position));
        box.Position = k.start;
        g.BoxMove(k.pointer, kStep);
        EXPECT_NEAR(box.Position.x, k.expect.x, 1e-4) << k.name;
        EXPECT_NEAR(box.Position.y, k.expect.y, 1e-4) << k.name;
    }
}

// The free tests the drag step makes, as the level tools ask them: a linked
// pair is tested as one, a gate of another colour blocks, an arrow forbids an axis.
TEST(DragStep, HeldStepTestSeesWhatTheStepWouldMeet) {
    FakeKinds arrow{2};
    LevelConfig c = EmptyLevel(5, 4);
    c.map[4][2] = 101;              // pink gate at (3, 1)
    AddBox(c, 2, C::RED, {1, 1});   // lying domino on (1, 1) and (2, 1)
    AddBox(c, 1, C::RED, {1, 2});   // linked to it from above
    AddBox(c, 1, C::PINK, {0, 0});  // on the diagonal down-left
    AddBox(c, 1, C::RED, {4, 3}, LevelBoxProp::Arrow, {1});
    c.links.push_back({Framed({1, 1}), LevelDirection::Up, 0});
    BoardGame g(c, "lv.json");

    ASSERT_TRUE(g.SelectBox(CellCentre({2, 1})));
    ASSERT_EQ(g.Held().size(), 2u);
    HeldStepTest upRight = g.TestHeldStep(1, 1);
    EXPECT_FALSE(upRight.canX);  // the domino's right end meets the gate
    EXPECT_TRUE(upRight.canY);   // the partner's own cell does not block the domino
    HeldStepTest downLeft = g.TestHeldStep(-1, -1);
    EXPECT_TRUE(downLeft.canX);
    EXPECT_TRUE(downLeft.canY);
    EXPECT_FALSE(downLeft.diagonalFree);
    g.OnPointUp();

    ASSERT_TRUE(g.SelectBox(CellCentre({4, 3})));
    HeldStepTest arrowStep = g.TestHeldStep(-1, -1);
    EXPECT_TRUE(arrowStep.canX);
    EXPECT_FALSE(arrowStep.canY);
}

TEST(DragStep, HiddenBoxCannotEnterItsGate) {
    FakeKinds hide{24};
    LevelConfig c = EmptyLevel(4, 3);
    c.map[3][2] = 100;  // red gate at (2, 1)
    AddBox(c, 1, C::RED, {1, 1}, LevelBoxProp::Hide, {1});
    BoardGame g(c, "lv.json");
    BoardBox& box = *g.Data().Boxes[0];
    Fake(box)->canExit = false;
    ASSERT_TRUE(g.SelectBox(box.Position));
    for (int i = 0; i < 20; ++i) g.DragStep({3.5f, 1.5f}, kStep);
    EXPECT_NEAR(box.Position.x, 1.5f, 1e-4);
    Fake(box)->canExit = true;  // revealed: the gate lets it through
    for (int i = 0; i < 20; ++i) g.DragStep({2.5f, 1.5f}, kStep);
    EXPECT_NEAR(box.Position.x, 2.5f, 1e-3);
}

TEST(Pick, PointerOutsideTheBoard) {
    LevelConfig c = EmptyLevel(3, 3);
    AddBox(c, 1, C::RED, {0, 1});
    AddBox(c, 1, C::PINK, {2, 2});
    BoardGame g(c, "lv.json");
    EXPECT_FALSE(g.SelectBox({3.2f, 2.5f}));  // right of the board
    EXPECT_FALSE(g.SelectBox({2.5f, 3.1f}));  // above it
    EXPECT_EQ(g.Data().State, DravelinGameState::Start);
    EXPECT_TRUE(g.SelectBox({-0.6f, 1.5f}));  // left maps onto column 0
    EXPECT_EQ(g.Data().State, DravelinGameState::Gaming);
    EXPECT_FLOAT_EQ(g.Data().CheckWinTimer, 3);
}

TEST(Pick, RefusedPickDoesNotStartTheClock) {
    FakeKinds frozen{1};
    LevelConfig c = EmptyLevel(3, 3);
    AddBox(c, 1, C::RED, {1, 1}, LevelBoxProp::Frozen, {1});
    BoardGame g(c, "lv.json");
    Fake(*g.Data().Boxes[0])->trySelect = false;
    EXPECT_FALSE(g.SelectBox({1.5f, 1.5f}));
    EXPECT_EQ(g.Data().State, DravelinGameState::Start);
    EXPECT_FALSE(g.IsSelect());
}

TEST(Drop, SnapsAndCountsOneStepPerDrop) {
    LevelConfig c = EmptyLevel(6, 3);
    AddBox(c, 1, C::RED, {0, 1});
    AddBox(c, 1, C::PINK, {1, 1});
    c.links.push_back({Framed({0, 1}), LevelDirection::Right, 0});
    BoardGame g(c, "lv.json");
    ASSERT_TRUE(g.SelectBox({0.5f, 1.5f}));
    ASSERT_EQ(g.Held().size(), 2u);  // the linked partner comes along
    g.OnPointUp();                   // dropped where it came from
    EXPECT_EQ(g.Data().OperationSteps, 0);
    ASSERT_TRUE(g.SelectBox({1.5f, 1.5f}));
    for (int i = 0; i < 30; ++i) g.DragStep({3.6f, 1.5f}, kStep);
    auto& b = g.Data().Boxes;
    EXPECT_NEAR(b[1]->Position.x - b[0]->Position.x, 1.0f, 1e-4);  // keep their offset
    g.OnPointUp();
    EXPECT_EQ(g.Data().OperationSteps, 1);
    EXPECT_EQ(b[0]->Pos, (Vec2i{2, 1}));
    EXPECT_EQ(b[1]->Pos, (Vec2i{3, 1}));
    EXPECT_EQ(g.Data().Node({3, 1}).BoxIndex, 1);
    EXPECT_EQ(g.Data().Node({1, 1}).BoxIndex, -1);
}

TEST(Leave, HeldBoxLeavesAndTheLastStartsTheWin) {
    LevelConfig c = EmptyLevel(3, 3);
    AddDoor(c, LevelDirection::Up, 0, 1, C::RED);
    AddBox(c, 1, C::RED, {0, 0});
    AddBox(c, 1, C::GRAY, {2, 0});
    BoardGame g(c, "lv.json");
    ASSERT_TRUE(g.SelectBox({0.5f, 0.5f}));
    for (int i = 0; i < 40 && g.IsSelect(); ++i) g.DragStep({0.5f, 2.6f}, kStep);
    EXPECT_FALSE(g.IsSelect());
    EXPECT_TRUE(g.Data().Boxes[0]->IsExit());
    EXPECT_EQ(g.Data().ExitBoxCount, 1);
    EXPECT_EQ(g.Data().State, DravelinGameState::Win);
    EXPECT_EQ(g.Data().OperationSteps, 1);
}

TEST(Leave, LinkedPartnerOfAnotherColourIsFreed) {
    LevelConfig c = EmptyLevel(3, 3);
    AddDoor(c, LevelDirection::Up, 0, 1, C::RED);
    AddBox(c, 1, C::RED, {0, 1});
    AddBox(c, 1, C::PINK, {1, 1});
    c.links.push_back({Framed({0, 1}), LevelDirection::Right, 0});
    BoardGame g(c, "lv.json");
    ASSERT_TRUE(g.SelectBox({0.5f, 1.5f}));
    for (int i = 0; i < 40 && g.IsSelect(); ++i) g.DragStep({0.5f, 2.6f}, kStep);
    EXPECT_TRUE(g.Data().Boxes[0]->IsExit());
    EXPECT_FALSE(g.Data().Boxes[1]->IsExit());
    g.FlushLinkRemovals();
    EXPECT_TRUE(g.Links().empty());
    ASSERT_TRUE(g.SelectBox({1.5f, 2.5f}));
    EXPECT_EQ(g.Held().size(), 1u);
}

}  // namespace

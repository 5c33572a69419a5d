// Moves as values and copies of a board: what the level tools search with.
#include <gtest/gtest.h>

#include <sstream>

#include "BoardFixture.h"
#include "game/model/ExitMoveDoor.h"

namespace {

using C = GameColor;
using D = LevelDirection;

LevelConfig Fixture(const std::string& name) {
    return LoadLevelFile(std::string(LUMORO_SOURCE_DIR) + "/tests/fixtures/levels/" + name);
}

// Everything a later move can depend on, as text.
std::string Snapshot(BoardGame& g) {
    std::ostringstream out;
    const DravelinGameData& d = g.Data();
    for (auto& b : d.Boxes)
        out << b->Index() << ':' << b->Pos.x << ',' << b->Pos.y << ' ' << b->IsExit()
            << static_cast<int>(b->Color()) << ' ' << b->PropCount() << b->CanExit()
            << b->CanSelect() << b->CanXMove() << b->CanYMove() << ';';
    for (auto& e : d.Exits) {
        out << static_cast<int>(e->Config.color) << '/' << static_cast<int>(e->PropType());
        if (IExitProp* p = e->GetProp()) out << '/' << p->Width();
        for (auto& b : e->Barriers()) out << '|' << b->GetObsIndex();
        out << ';';
    }
    out << d.ExitBoxCount << ' ' << d.OperationSteps << ' ' << d.Links.size() << ' '
        << static_cast<int>(d.State);
    return out.str();
}

TEST(BoardMove, EachDropIsAMoveAndTheBoxEndsOnTheTarget) {
    LevelConfig c = EmptyLevel(5, 5);
    AddBox(c, 1, C::RED, {0, 0});
    AddBox(c, 1, C::PINK, {2, 1});  // stands in the way of a straight line
    AddDoor(c, D::Up, 4, 1, C::PINK);
    BoardGame g(c, "bent");
    // Up, right past the pink box, down again: three stretches, three drops.
    MovePlayed p = g.PlayMove({0, {{0, 2}, {4, 2}}, {4, 0}});
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.drops, 3);
    EXPECT_TRUE(p.left.empty());
    EXPECT_EQ(g.Data().Boxes[0]->Pos, (Vec2i{4, 0}));
    EXPECT_EQ(g.Data().OperationSteps, 3);
    EXPECT_EQ(g.Data().BoxAt({4, 0}), g.Data().Boxes[0].get());
    EXPECT_EQ(g.Data().BoxAt({0, 0}), nullptr);

    struct Case {
        const char* name;
        BoardMove move;
    };
    const Case refused[] = {
        {"onto the pink box", {0, {{4, 1}}, {2, 1}}},
        {"not a straight line", {0, {}, {3, 3}}},
        {"no such box", {7, {}, {0, 0}}},
    };
    for (const Case& k : refused) {
        BoardGame fresh(c, "refused");
        fresh.PlayMove({0, {{0, 2}, {4, 2}}, {4, 0}});
        MovePlayed r = fresh.PlayMove(k.move);
        EXPECT_FALSE(r.ok) << k.name;
        EXPECT_FALSE(fresh.IsSelect()) << k.name;
        // Whatever stood where, every box covers its own cells again.
        for (auto& b : fresh.Data().Boxes)
            for (Vec2i o : b->Offsets())
                EXPECT_EQ(fresh.Data().BoxAt(b->Pos + o), b.get()) << k.name;
    }
}

// Dragging one box of a linked pair to the other's door: the partner leaves,
// and the move names it.
TEST(BoardMove, ALinkedPartnerThatLeavesIsTheOneNamed) {
    LevelConfig c = EmptyLevel(4, 4);
    AddBox(c, 1, C::RED, {1, 1}, LevelBoxProp::Link);
    AddBox(c, 1, C::PINK, {2, 1}, LevelBoxProp::Link);
    c.links.push_back({Framed({1, 1}), D::Right, 0});
    AddDoor(c, D::Right, 0, 4, C::PINK);
    BoardGame g(c, "pair");
    MovePlayed p = g.PlayMove({0, {}, {2, 1}});
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.left, (std::vector<int>{1}));
    EXPECT_FALSE(g.Data().Boxes[0]->IsExit());
}

// A copy plays on by itself: its kinds point at its own boxes, doors and links.
TEST(BoardCopy, PlaysOnAloneAndAsTheOriginalWould) {
    {
        // The lid lands on the copy's door, not the original's.
        BoardGame g(Fixture("door_move.json"), "door_move");
        BoardGame copy(g, nullptr);
        EXPECT_EQ(Snapshot(copy), Snapshot(g));
        const std::string before = Snapshot(g);
        ASSERT_TRUE(copy.PlayMove({0, {}, {2, 4}}).ok);
        copy.RunDelayedWork();
        EXPECT_EQ(Snapshot(g), before);
        for (auto& e : copy.Data().Exits)
            if (auto* lid = dynamic_cast<ExitMoveDoor*>(e->GetProp())) {
                EXPECT_EQ(lid->Exit(), e.get());
            }
        ASSERT_TRUE(g.PlayMove({0, {}, {2, 4}}).ok);
        g.RunDelayedWork();
        EXPECT_EQ(Snapshot(g), Snapshot(copy));
    }
    {
        // The counted link counts down on the copy only.
        BoardGame g(Fixture("kinds/kind_26_link2.json"), "link2");
        BoardGame copy(g, nullptr);
        ASSERT_TRUE(copy.PlayMove({2, {}, {0, 0}}).ok);
        EXPECT_EQ(copy.Data().Boxes[0]->PropCount(), 0);
        EXPECT_TRUE(copy.Data().Boxes[0]->CanExit());
        EXPECT_EQ(g.Data().Boxes[0]->PropCount(), 1);
        EXPECT_FALSE(g.Data().Boxes[0]->CanExit());
    }
    // Every kind of the format copies.
    BoardGame all(Fixture("all_kinds.json"), "all_kinds");
    BoardGame copy(all, nullptr);
    EXPECT_EQ(Snapshot(copy), Snapshot(all));
}

TEST(BoardCopy, ABoardInMotionIsRefused) {
    LevelConfig c = EmptyLevel(3, 3);
    AddBox(c, 1, C::RED, {1, 1});
    BoardGame g(c, "held");
    ASSERT_TRUE(g.SelectBox(CellCentre({1, 1})));
    EXPECT_THROW(BoardGame(g, nullptr), std::logic_error);
}

}  // namespace

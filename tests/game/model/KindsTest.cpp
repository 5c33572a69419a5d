/*
 * Checks how box kinds break down into components and how locks, doors, links and crates react
 * when boxes depart. Most tests build a small board and call OnBoxExit by hand instead of dragging
 * a box out, so the flags passed with the call decide what counts as an exit. Those departures
 * drive the shared state: they flip automatic doors, melt ice, count down links and break crates.
 * Some effects come later, the shutter with OnBoxExitAnimeEnd and the removal of links with
 * FlushLinkRemovals.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/model/BoxKindTable.h"
#include "game/model/SimpleExitProps.h"

namespace {

using C = GameColor;
using D = LevelDirection;

TEST(KindTable, ComponentsAndValues) {
    struct Case {
        LevelBoxProp kind;
        std::vector<int> components;
        // How many level values the kind requires, which can differ from the number of components:
        // Pinned has a component but needs no value.
        size_t needs;
    } cases[] = {
        {LevelBoxProp::Normal, {}, 0},
        {LevelBoxProp::Link2, {}, 0},
        {LevelBoxProp::Key, {6}, 0},
        {LevelBoxProp::Frozen, {1}, 1},
        {LevelBoxProp::DoubleChain, {5, 7}, 2},
        {LevelBoxProp::ArrowStar, {2, 9}, 1},
        {LevelBoxProp::DoubleRope, {5, 4}, 1},
        {LevelBoxProp::AddTimeChain, {31, 7}, 2},
        {LevelBoxProp::Pinned, {17}, 0},
        {LevelBoxProp::ArrowUnbreakable, {2}, 1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(BoxKindTable::TemplatesOf(k.kind), k.components) << BoxKindName(k.kind);
        EXPECT_EQ(BoxKindTable::ValuesNeeded(k.kind), k.needs) << BoxKindName(k.kind);
    }
    auto parts = BoxKindTable::ComponentsOf(LevelBoxProp::ArrowKey);
    std::vector<int> values{2, 7, 9};
    EXPECT_EQ(BoxKindTable::ValuesFor(parts[0], values), (std::vector<int>{2}));
    // The key takes nothing from the level's values and gets a single 0, so the 7 after the
    // arrow's 2 is not passed on to it.
    EXPECT_EQ(BoxKindTable::ValuesFor(parts[1], values), (std::vector<int>{0}));
    auto rope = BoxKindTable::ComponentsOf(LevelBoxProp::DoubleRope);
    // The second part takes the rest of the list from index 1 on, which may be longer than the
    // required count.
    EXPECT_EQ(BoxKindTable::ValuesFor(rope[1], values), (std::vector<int>{7, 9}));
}

TEST(KindPieces, PiecesKeepArrowsAndDropTheRest) {
    FakeKinds kinds{2, 6};
    LevelConfig c = EmptyLevel(5, 5);
    AddBox(c, 4, C::RED, {0, 0}, LevelBoxProp::ArrowKey, {1, 5});
    AddBox(c, 4, C::RED, {0, 1}, LevelBoxProp::Normal);
    BoardGame g(c, "lv.json");
    // The struck cell is relative to the box: the same (1, 0) also splits the second box, which
    // stands one row higher. Taking the middle out of a box three wide leaves two pieces, and a
    // cell outside the shape gives none.
    const auto& p = g.Data().Boxes[0]->GetBombPieces({1, 0});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].prop, LevelBoxProp::Arrow);
    // The arrow's own value survives; the 5 goes away together with the key.
    EXPECT_EQ(p[0].propValue, (std::vector<int>{1}));
    EXPECT_EQ(g.Data().Boxes[1]->GetBombPieces({1, 0})[0].prop, LevelBoxProp::Normal);
    EXPECT_TRUE(g.Data().Boxes[1]->GetBombPieces({5, 5}).empty());
}

TEST(BoxAnswers, LockedBoxRefusesEverything) {
    LevelConfig c = EmptyLevel(3, 3);
    AddBox(c, 1, C::RED, {0, 0});
    BoardGame g(c, "lv.json");
    BoardBox& b = *g.Data().Boxes[0];
    EXPECT_TRUE(b.CanSelect() && b.TrySelect() && b.CanExit() && b.CanItem3Applied());
    EXPECT_EQ(b.PropCount(), 0);
    b.Lock();
    EXPECT_FALSE(b.CanSelect() || b.TrySelect() || b.CanXMove() || b.CanItem4Applied());
    // A lock overrides the component count, which was 0 above, with a fixed 999.
    EXPECT_EQ(b.PropCount(), 999);
    b.OnExit(true);  // a locked box does not leave
    EXPECT_FALSE(b.IsExit());
}

// Three departures through any door on a board with one door of each simple kind.
TEST(SimpleDoors, AutomaticFrozenAndChainCount) {
    FakeKinds keys{6};
    LevelConfig c = EmptyLevel(6, 6);
    AddDoor(c, D::Down, 0, 1, C::RED, LevelExitProp::Automatic, 0);
    AddDoor(c, D::Down, 2, 1, C::RED, LevelExitProp::Frozen, 2);
    AddDoor(c, D::Down, 4, 1, C::RED, LevelExitProp::Chain, 1);
    AddBox(c, 1, C::PINK, {0, 5});
    AddBox(c, 1, C::PINK, {1, 5}, LevelBoxProp::Key);
    AddBox(c, 1, C::PINK, {2, 5});
    AddBox(c, 1, C::RED, {3, 3});
    BoardGame g(c, "lv.json");
    auto& ex = g.Data().Exits;
    // The static casts are unchecked, so the index must match the door's kind. The bottom edge is
    // ordered left to right, which here is also the order of adding.
    auto* automatic = static_cast<ExitAutomatic*>(ex[0]->GetProp());
    auto* frozen = static_cast<ExitFrozen*>(ex[1]->GetProp());
    auto* chain = static_cast<ExitChain*>(ex[2]->GetProp());
    BoardBox& red = *g.Data().Boxes[3];
    EXPECT_FALSE(automatic->IsOpen());
    EXPECT_EQ(ex[2]->PropType(), LevelExitProp::Chain);

    // The door's state flips at once while the displayed state waits for the animation, so the two
    // differ between these calls.
    g.OnBoxExit(*g.Data().Boxes[0], {true, true, true});
    EXPECT_TRUE(automatic->IsOpen());
    EXPECT_FALSE(automatic->ShowIsOpen());  // the shutter follows at the animation's end
    g.OnBoxExitAnimeEnd(*g.Data().Boxes[0]);
    EXPECT_TRUE(automatic->ShowIsOpen());
    EXPECT_EQ(frozen->FrozenCount(), 1);
    // One of the two ice layers is left, so the door still refuses the red box. The second exit
    // below removes the last one and the same question turns true.
    EXPECT_FALSE(ex[1]->CheckFail(red));

    g.OnBoxExit(*g.Data().Boxes[1], {true, true, true});  // the key box
    EXPECT_TRUE(chain->IsOpen());
    // Once unlocked, the chain door reports itself as a plain one.
    EXPECT_EQ(ex[2]->PropType(), LevelExitProp::Normal);
    EXPECT_EQ(g.Data().UndeservedKeyNum, 1);  // taken by the door and still banked
    // The second departure flips the door back to closed; the state alternates and does not stay
    // open after the first exit.
    EXPECT_FALSE(automatic->IsOpen());
    EXPECT_TRUE(frozen->IsRemoved());
    EXPECT_TRUE(ex[1]->CheckFail(red));

    g.OnBoxExit(*g.Data().Boxes[2], {false, false, false});  // no real exit: nothing flips
    EXPECT_FALSE(automatic->IsOpen());
}

TEST(SimpleDoors, StarDoorsReportStar) {
    LevelConfig c = EmptyLevel(4, 4);
    AddDoor(c, D::Up, 0, 1, C::RED, LevelExitProp::FrozenStar, 1);
    AddDoor(c, D::Up, 2, 1, C::RED, LevelExitProp::AutomaticStar, 1);
    BoardGame g(c, "lv.json");
    for (auto& e : g.Data().Exits) EXPECT_NE(e->PropType(), LevelExitProp::Frozen);
    // The door from column 2 comes first, so index 1 is the frozen one. It reports Star in spite
    // of its ice, while the automatic one keeps its own kind.
    EXPECT_EQ(g.Data().Exits[1]->PropType(), LevelExitProp::Star);  // top edge runs right to left
    EXPECT_EQ(g.Data().Exits[0]->PropType(), LevelExitProp::AutomaticStar);
}

TEST(SimpleDoors, AutomaticReviveFlipsAtOnce) {
    LevelConfig c = EmptyLevel(3, 3);
    AddDoor(c, D::Up, 0, 1, C::RED, LevelExitProp::Automatic, 0);
    AddBox(c, 1, C::RED, {2, 0});
    BoardGame g(c, "lv.json");
    auto* automatic = static_cast<ExitAutomatic*>(g.Data().Exits[0]->GetProp());
    g.GameFail(GameFailType::Automatic);
    g.GameRevive();
    // The door began closed with value 0. A revival has no departing box whose animation could
    // end, so the shown state has to change together with the real one.
    EXPECT_TRUE(automatic->IsOpen());
    EXPECT_TRUE(automatic->ShowIsOpen());
}

TEST(CountedLink, HoldsBothBoxesUntilTheCount) {
    LevelConfig c = EmptyLevel(5, 5);
    AddDoor(c, D::Up, 0, 2, C::RED);
    AddBox(c, 1, C::RED, {0, 4});
    AddBox(c, 1, C::RED, {1, 4});
    AddBox(c, 1, C::PINK, {4, 0});
    AddBox(c, 1, C::PINK, {4, 1});
    // The last value is the link's count; both boxes are held until it reaches 0.
    c.links.push_back({Framed({0, 4}), D::Right, 2});
    BoardGame g(c, "lv.json");
    auto& b = g.Data().Boxes;
    EXPECT_FALSE(b[0]->CanExit());
    EXPECT_EQ(b[0]->PropCount(), 2);
    // The count is shared: a strike on one box lowers what the other reports, from 2 to 1. The
    // false tells the caller that the box itself was not hit.
    EXPECT_FALSE(b[1]->OnItem3Applied());  // a strike counts and is absorbed
    EXPECT_EQ(b[0]->PropCount(), 1);
    // The first flag alone is enough for the link to count the exit.
    g.OnBoxExit(*b[2], {true, false, false});
    EXPECT_TRUE(b[0]->CanExit());
    EXPECT_TRUE(b[1]->CanExit());
    // A used-up link frees its boxes immediately but stays in the list until this call.
    g.FlushLinkRemovals();
    EXPECT_TRUE(g.Data().Links.empty());
}

TEST(StaticCrate, CoversItsBoxUntilEnoughExits) {
    LevelConfig c = EmptyLevel(5, 5);
    AddBox(c, 1, C::RED, {2, 2});
    AddBox(c, 1, C::PINK, {0, 0});
    AddBox(c, 1, C::PINK, {0, 1});
    // The list is optional and has to be created before entries can be pushed through the arrow.
    c.woods.emplace();
    c.woods->push_back({10, Framed({2, 2}), 2, 0});  // a square crate
    BoardGame g(c, "lv.json");
    auto& d = g.Data();
    BoardBox& hidden = *d.Boxes[0];
    EXPECT_TRUE(hidden.isLock());
    // The crate blocks cells beyond its box: the box fills (2, 2) alone, yet (3, 3) is an obstacle
    // until the crate breaks.
    EXPECT_TRUE(d.Node({3, 3}).Obstacle);
    EXPECT_EQ(d.Node({2, 2}).WoodIndex, 0);
    EXPECT_FALSE(g.SelectBox({2.5f, 2.5f}));
    g.OnBoxExit(*d.Boxes[1], {true, true, true});
    // The count of 2 needs two exits, so the first one changes nothing for the hidden box.
    EXPECT_TRUE(hidden.isLock());
    g.OnBoxExit(*d.Boxes[2], {true, true, true});
    EXPECT_FALSE(hidden.isLock());
    EXPECT_FALSE(d.Node({3, 3}).Obstacle);
    EXPECT_TRUE(g.SelectBox({2.5f, 2.5f}));
}

TEST(MovableCrate, CarriesItsBoxAndReleasesItWhereItStands) {
    LevelConfig c = EmptyLevel(6, 3);
    AddBox(c, 1, C::RED, {0, 1});
    AddBox(c, 1, C::PINK, {5, 0});
    c.woods.emplace();
    // The last value 1 makes the crate movable, and the 1 before it is the number of exits that
    // break it.
    c.woods->push_back({1, Framed({0, 1}), 1, 1});
    BoardGame g(c, "lv.json");
    auto& d = g.Data();
    // The crate is appended as a box of its own behind the two from the level, hence index 2.
    ASSERT_EQ(d.Boxes.size(), 3u);
    BoardBox& crate = *d.Boxes[2];
    EXPECT_EQ(crate.Prop(), LevelBoxProp::MoveWood);
    EXPECT_EQ(crate.Color(), C::NONE);
    EXPECT_TRUE(d.Boxes[0]->isLock());
    // The cell names the crate and not the locked box inside it, so a pick there takes hold of the
    // crate.
    EXPECT_EQ(d.Node({0, 1}).BoxIndex, 2);
    EXPECT_FALSE(crate.CanItem2Applied());
    ASSERT_TRUE(g.SelectBox({0.5f, 1.5f}));
    for (int i = 0; i < 30; ++i) g.DragStep({2.5f, 1.5f}, 0.02f);
    g.OnPointUp();
    EXPECT_EQ(crate.Pos, (Vec2i{2, 1}));
    g.OnBoxExit(*d.Boxes[1], {true, true, true});  // one real exit breaks it
    EXPECT_TRUE(crate.IsExit());
    EXPECT_FALSE(d.Boxes[0]->isLock());
    // The hidden box was added at (0, 1) and has to take over the crate's present cell, both in
    // its own position and in the board's node, or it would reappear where the drag began.
    EXPECT_EQ(d.Boxes[0]->Pos, (Vec2i{2, 1}));
    EXPECT_EQ(d.Node({2, 1}).BoxIndex, 0);
    // The crate counts as gone, but the red box it released is still on the board, so breaking it
    // must not end the level.
    EXPECT_NE(d.State, DravelinGameState::Win);
}

}  // namespace

/*
 * Tests the four props on small real boards: the timer prop, the missile (item 2), the hammer
 * (item 3) and the vacuum (item 4). The flow tests follow a targeting prop from waiting through
 * strike to end, while the strike tests call target search and strike directly, without that flow.
 * Box kinds are replaced by components whose answers a test sets, so a refusal or an absorbed blow
 * can be produced at will. A recording view and recording doors show what the board reports, and
 * in what order.
 */
#include "game/model/PropStrike.h"

#include <gtest/gtest.h>

#include <functional>

#include "BoardFixture.h"

namespace {

using C = GameColor;
using K = LevelBoxProp;
using D = LevelDirection;

// A kind component whose prop answers a test sets: each box gets the answers
// of the `Answers` installed for its component.
struct Answers {
    // A false can answer keeps the box from being chosen as a target; a false on answer means the
    // strike lands but the box stays. Tests use designated initialisers, which must follow the
    // order of these fields.
    bool can2 = true, on2 = true, can3 = true, on3 = true, can4 = true, on4 = true;
    int count = 0;
    std::function<bool(BoardBox&)> on4When;  // asked at the vacuum's turn, when set
};

// Holds a reference to the answers, not a copy, so a test may still change them after registering
// the kind. The answers must therefore outlive the boxes' props, which is why tests declare the
// StrikeKind before the BoardGame.
class StrikeProp : public IBoxProp {
  public:
    StrikeProp(int component, const Answers& a) : component_(component), a_(a) {}
    // The box is kept for on4When alone, and the kind's values are ignored.
    void Init(BoardBox& box, const std::vector<int>&) override { box_ = &box; }
    bool CanItem2Applied() override { return a_.can2; }
    bool OnItem2Applied() override { return a_.on2; }
    bool CanItem3Applied() override { return a_.can3; }
    bool OnItem3Applied() override { return a_.on3; }
    bool CanItem4Applied() override { return a_.can4; }
    // on4When, when set, overrides on4. It dereferences box_, so Init must have run first.
    bool OnItem4Applied() override { return a_.on4When ? a_.on4When(*box_) : a_.on4; }
    int PropCount() override { return a_.count; }
    int Component() const override { return component_; }

  private:
    int component_;
    const Answers& a_;
    BoardBox* box_ = nullptr;
};

// Registers a factory for one component for as long as the object lives. The factory captures this
// to reach the answers, so the object must stay where it was built: a copy or a move would leave
// the factory pointing at the old one.
struct StrikeKind {
    StrikeKind(int component, Answers answers)
        : a(std::move(answers)), guard(component, [component, this] {
              return std::make_unique<StrikeProp>(component, a);
          }) {}
    Answers a;
    // Declared after the answers, so it is built once they exist and destroyed before them.
    BoxPropRegistry::Scoped guard;
};

// Remembers what the board told, in order.
struct Log : IBoardView {
    // Each entry pairs the index of the box with the flags it left with.
    std::vector<std::pair<int, ExitFlags>> exits;
    std::vector<int> hidden;
    int wins = 0;
    void OnBoxExit(BoardBox& b, ExitFlags f) override { exits.push_back({b.Index(), f}); }
    void OnBoxVisible(BoardBox& b, bool v) override {
        // Only hiding is recorded; a box being shown leaves no trace here.
        if (!v) hidden.push_back(b.Index());
    }
    void OnWin() override { ++wins; }
};

// A door kind that writes down how the vacuum ended.
struct VacuumDoor : IExitProp {
    // Both lists belong to the test and must be set before the door gets a call. Several doors can
    // share them, so one list gathers the calls to all of them.
    std::vector<GameColor>* ends;
    std::vector<GameColor>* animes;
    LevelExitProp PropType() const override { return LevelExitProp::Normal; }
    void Init(BoardExit&, int) override {}
    void OnItem4End(GameColor c) override { ends->push_back(c); }
    void OnOtherBoxExitAnimeEnd(GameColor c, bool) override { animes->push_back(c); }
    int Kind() const override { return 0; }
};

// Takes the middle of the cell, so the point cannot fall on a border between two cells.
BoardPoint At(Vec2i cell) {
    return CellCentre(cell);
}

// ---- starting and cancelling ------------------------------------------------

TEST(PropFlow, StartsOnlyWhileTheLevelPlaysAndOneTargetingPropAtATime) {
    LevelConfig c = EmptyLevel(3, 3);
    AddBox(c, 1, C::RED, {0, 0});
    AddBox(c, 1, C::RED, {2, 2});
    BoardGame g(c, "lv.json");
    DravelinGameData& d = g.Data();

    EXPECT_TRUE(PropStrike::UseItem1(g));  // the first use starts the level
    EXPECT_EQ(d.State, DravelinGameState::Gaming);
    EXPECT_FLOAT_EQ(d.FrozenTimer, 10);
    d.FrozenTimer = 3;
    EXPECT_TRUE(PropStrike::UseItem1(g));  // set back to 10, not added
    EXPECT_FLOAT_EQ(d.FrozenTimer, 10);

    // The timer prop left ItemState at Normal, so a targeting prop can start straight after it.
    EXPECT_TRUE(PropStrike::UseTargeting(g, 3));
    EXPECT_EQ(d.ItemState, DravelinItemState::Item3);
    EXPECT_FALSE(PropStrike::UseTargeting(g, 2));  // the hammer still waits
    EXPECT_EQ(d.ItemState, DravelinItemState::Item3);
    EXPECT_FALSE(PropStrike::UseTargeting(g, 1));  // not a targeting prop

    for (auto state : {DravelinGameState::Win, DravelinGameState::Fail}) {
        // Each end state gets a new game, so the timer and ItemState checked below can only have
        // been changed by the refused calls.
        BoardGame other(c, "lv.json");
        other.Data().State = state;
        EXPECT_FALSE(PropStrike::UseItem1(other));
        EXPECT_FALSE(PropStrike::UseTargeting(other, 2));
        EXPECT_FLOAT_EQ(other.Data().FrozenTimer, 0);
        EXPECT_EQ(other.Data().ItemState, DravelinItemState::Normal);
    }
}

// ItemRevoke answers whether the prop is given back. It does so once while the prop waits for a
// target, and no longer after BeginStrike, when only ItemEnd returns the state to Normal.
TEST(PropFlow, CancelGivesBackOnlyAWaitingProp) {
    LevelConfig c = EmptyLevel(3, 3);
    AddBox(c, 1, C::RED, {0, 0});
    BoardGame g(c, "lv.json");
    ASSERT_TRUE(PropStrike::UseTargeting(g, 4));
    EXPECT_TRUE(PropStrike::ItemRevoke(g, 4));
    EXPECT_EQ(g.Data().ItemState, DravelinItemState::Normal);
    EXPECT_FALSE(PropStrike::ItemRevoke(g, 4));  // the second cancel in the strip's fade

    // Once the target is chosen the strike runs to its end.
    ASSERT_TRUE(PropStrike::UseTargeting(g, 2));
    ASSERT_TRUE(PropStrike::BeginStrike(g));
    // A second begin is refused, so one use of the prop cannot strike twice.
    EXPECT_FALSE(PropStrike::BeginStrike(g));
    EXPECT_FALSE(PropStrike::ItemRevoke(g, 2));
    EXPECT_EQ(g.Data().ItemState, DravelinItemState::Item2);
    PropStrike::ItemEnd(g);
    EXPECT_EQ(g.Data().ItemState, DravelinItemState::Normal);
    EXPECT_FALSE(PropStrike::BeginStrike(g));  // nothing waits

    // Another prop's id gives nothing back but ends the wait.
    ASSERT_TRUE(PropStrike::UseTargeting(g, 3));
    // The return value and the state part ways here: false, yet ItemState is back at Normal. A
    // caller cannot take false to mean that nothing changed.
    EXPECT_FALSE(PropStrike::ItemRevoke(g, 2));
    EXPECT_EQ(g.Data().ItemState, DravelinItemState::Normal);
}

// ---- missile ------------------------------------------------------------------

TEST(Missile, ThreeInARowHitInTheMiddleLeavesTwoPiecesAndClearsOnlyThatCell) {
    LevelConfig c = EmptyLevel(5, 3);
    AddBox(c, 4, C::PINK, {1, 1});  // ### over (1..3, 1)
    Log log;
    BoardGame g(c, "lv.json", &log);
    // The reference stays good although the strike adds boxes, because the list holds pointers and
    // its growth does not move the boxes themselves.
    BoardBox& box = *g.Data().Boxes[0];
    // The box is anchored at (1, 1) and the hit cell is offset 1, which leaves single pieces at
    // offsets 0 and 2, on cells (1, 1) and (3, 1).
    MissileResult r = PropStrike::MissileStrike(g, box, {2, 1});
    ASSERT_TRUE(r.destroyed);
    ASSERT_EQ(r.pieces.size(), 2u);
    const DravelinGameData& d = g.Data();
    EXPECT_EQ(d.Node({2, 1}).BoxIndex, -1);
    EXPECT_EQ(d.Node({1, 1}).BoxIndex, r.pieces[0]->Index());
    EXPECT_EQ(d.Node({3, 1}).BoxIndex, r.pieces[1]->Index());
    for (BoardBox* p : r.pieces) {
        EXPECT_EQ(p->ID(), 1);
        EXPECT_EQ(p->Color(), C::PINK);
    }
    EXPECT_TRUE(box.IsExit());
    EXPECT_FALSE(box.Visible);
    // The pieces cause no exit report; the struck box causes one, with its real-exit flag off.
    // Crates and the win depend on real exits, so splitting a box must not count as one.
    ASSERT_EQ(log.exits.size(), 1u);
    EXPECT_FALSE(log.exits[0].second.isRealExit);  // pieces remain
    EXPECT_FALSE(log.exits[0].second.isExitOrItem4);
    EXPECT_FALSE(log.exits[0].second.isExit);
    // A direct strike does not start the level either: the state is still Start.
    EXPECT_EQ(d.State, DravelinGameState::Start);  // two boxes still to go
}

// The pieces keep the kinds the box's kind hands on.
TEST(Missile, PiecesCarryTheKindsTheirBoxHandsOn) {
    FakeKinds kinds{2, 5, 6};
    struct Case {
        const char* name;
        K kind;
        std::vector<int> values;
        K pieceKind;
        std::vector<int> pieceValues;
    } cases[] = {
        {"plain", K::Normal, {}, K::Normal, {}},
        {"arrow", K::Arrow, {1}, K::Arrow, {1}},
        {"double", K::Double, {104}, K::Double, {104}},
        {"arrow key: the key is gone", K::ArrowKey, {2, 0}, K::Arrow, {2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LevelConfig c = EmptyLevel(4, 3);
        AddBox(c, 2, C::RED, {0, 0}, k.kind, k.values);  // ## lying
        BoardGame g(c, "lv.json");
        // The domino covers (0, 0) and (1, 0), so hitting the first cell leaves one single at (1,
        // 0). In the last case values {2, 0} become {2}: the arrow's value is kept and the key's
        // is dropped.
        MissileResult r = PropStrike::MissileStrike(g, *g.Data().Boxes[0], {0, 0});
        ASSERT_EQ(r.pieces.size(), 1u);
        EXPECT_EQ(r.pieces[0]->Pos, (Vec2i{1, 0}));
        EXPECT_EQ(r.pieces[0]->Prop(), k.pieceKind);
        EXPECT_EQ(r.pieces[0]->PropValue(), k.pieceValues);
    }
}

// With no piece left the box is gone for good. The one strike must report a real exit, break the
// crate at the far corner that waits for one exit, and win the level exactly once.
TEST(Missile, LastCellIsARealExitAndWinsTheLevel) {
    LevelConfig c = EmptyLevel(4, 4);
    AddBox(c, 1, C::RED, {0, 0});
    c.woods.emplace();
    c.woods->push_back({1, Framed({3, 3}), 1, 0});  // breaks on one real exit
    Log log;
    BoardGame g(c, "lv.json", &log);
    g.Data().State = DravelinGameState::Gaming;
    MissileResult r = PropStrike::MissileStrike(g, *g.Data().Boxes[0], {0, 0});
    EXPECT_TRUE(r.destroyed);
    EXPECT_TRUE(r.pieces.empty());
    ASSERT_EQ(log.exits.size(), 1u);
    EXPECT_TRUE(log.exits[0].second.isRealExit);
    EXPECT_TRUE(g.Data().Woods[0]->IsRemoved());
    EXPECT_EQ(g.Data().State, DravelinGameState::Win);
    EXPECT_EQ(log.wins, 1);
}

TEST(Missile, AbsorbedStrikeLeavesTheBoxWhole) {
    // Only the answer to the hit is false, so the box is still a legal target and the strike does
    // reach it.
    StrikeKind frozen{1, {.on2 = false}};
    LevelConfig c = EmptyLevel(4, 3);
    AddBox(c, 4, C::RED, {0, 0}, K::Frozen, {2});
    Log log;
    BoardGame g(c, "lv.json", &log);
    MissileResult r = PropStrike::MissileStrike(g, *g.Data().Boxes[0], {1, 0});
    EXPECT_FALSE(r.destroyed);
    EXPECT_TRUE(r.pieces.empty());
    EXPECT_EQ(g.Data().Boxes.size(), 1u);
    EXPECT_FALSE(g.Data().Boxes[0]->IsExit());
    // The cell still holds box 0, and the view below has heard nothing: to the board an absorbed
    // strike never happened.
    EXPECT_EQ(g.Data().Node({1, 0}).BoxIndex, 0);
    EXPECT_TRUE(log.exits.empty());
    EXPECT_TRUE(log.hidden.empty());
}

TEST(Missile, TargetsFollowTheKindsAnswers) {
    StrikeKind refusing{1, {.can2 = false}};
    FakeKinds doubles{5};
    LevelConfig c = EmptyLevel(6, 4);
    // The map is indexed with the frame included, so the board cell has to go through Framed
    // first.
    c.map[Framed({0, 3}).x][Framed({0, 3}).y] = 101;  // gate under the one-cell double
    c.map[Framed({2, 3}).x][Framed({2, 3}).y] = 101;  // gate under the domino double
    AddBox(c, 1, C::RED, {0, 0});                     // 0 plain
    AddBox(c, 1, C::RED, {1, 0}, K::Frozen, {2});     // 1 refuses the missile
    AddBox(c, 1, C::PINK, {0, 3}, K::Double, {104});  // 2 one-cell double on a gate
    AddBox(c, 2, C::PINK, {2, 3}, K::Double, {104});  // 3 domino double on a gate
    AddBox(c, 1, C::RED, {5, 0});                     // 4 under a crate
    c.woods.emplace();
    c.woods->push_back({1, Framed({5, 0}), 2, 0});
    BoardGame g(c, "lv.json");

    struct Case {
        Vec2i cell;
        int box;  // -1: no target
    } cases[] = {{{0, 0}, 0}, {{1, 0}, -1}, {{0, 3}, -1}, {{3, 3}, 3}, {{5, 0}, -1}, {{4, 2}, -1}};
    // The domino double is aimed at through (3, 3), its cell beside the gate. The single double is
    // refused on its gate, and (4, 2) is an empty cell.
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.cell.x) + "," + std::to_string(k.cell.y));
        Vec2i cell;
        BoardBox* b = PropStrike::MissileTarget(g, At(k.cell), cell);
        EXPECT_EQ(b ? b->Index() : -1, k.box);
        // The out cell is checked only when a box is found; on null its content is not relied on.
        if (b) {
            EXPECT_EQ(cell, k.cell);
        }
    }
    Vec2i cell;
    EXPECT_EQ(PropStrike::MissileTarget(g, {-3.f, 9.f}, cell), nullptr);  // off the board
    EXPECT_EQ(PropStrike::MissileTarget(g, {6.5f, 0.5f}, cell), nullptr);

    // The markers: every cell of each box the missile may hit.
    std::vector<Vec2i> marked = PropStrike::MissileTargetCells(g);
    // Compared as a list, so the order counts too: box by box, and each box cell by cell.
    EXPECT_EQ(marked, (std::vector<Vec2i>{{0, 0}, {2, 3}, {3, 3}}));
}

// ---- hammer -----------------------------------------------------------------

TEST(Hammer, TargetsOnATableOfBoxesAndCrates) {
    StrikeKind refusing{1, {.can3 = false}};
    FakeKinds doubles{5};
    LevelConfig c = EmptyLevel(6, 4);
    // The gate lies under the second cell of the domino at (2, 3). The hammer refuses such a
    // double, whereas the missile may still hit one of this size.
    c.map[Framed({3, 3}).x][Framed({3, 3}).y] = 101;
    AddBox(c, 1, C::RED, {0, 0});                     // 0 plain
    AddBox(c, 1, C::RED, {1, 0}, K::Frozen, {2});     // 1 refuses the hammer
    AddBox(c, 2, C::PINK, {2, 3}, K::Double, {104});  // 2 double on a gate
    AddBox(c, 1, C::RED, {5, 0});                     // 3 under a crate
    c.woods.emplace();
    c.woods->push_back({1, Framed({5, 0}), 2, 0});  // crate 0 over box 3
    c.woods->push_back({1, Framed({5, 2}), 2, 0});  // crate 1 alone
    BoardGame g(c, "lv.json");

    struct Case {
        Vec2i cell;
        int box, wood;
    } cases[] = {
        {{0, 0}, 0, -1}, {{1, 0}, -1, -1}, {{2, 3}, -1, -1},
        {{5, 0}, -1, 0}, {{5, 2}, -1, 1},  {{4, 1}, -1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.cell.x) + "," + std::to_string(k.cell.y));
        // At (5, 0) the crate hides box 3, so the target is the crate and box stays null. In these
        // cases box and wood are never both set.
        HammerTarget t = PropStrike::HammerTargetAt(g, At(k.cell));
        EXPECT_EQ(t.box ? t.box->Index() : -1, k.box);
        EXPECT_EQ(t.wood ? t.wood->Index() : -1, k.wood);
    }
}

TEST(Hammer, CrateOverABoxTakesTheBlowThenTheBoxIsFree) {
    LevelConfig c = EmptyLevel(3, 3);
    AddBox(c, 1, C::RED, {1, 1});
    c.woods.emplace();
    c.woods->push_back({1, Framed({1, 1}), 1, 0});
    BoardGame g(c, "lv.json");
    // The target is read again after the blow. That works because a broken crate is marked as
    // removed and stays in memory, so the pointer remains valid.
    HammerTarget t = PropStrike::HammerTargetAt(g, At({1, 1}));
    ASSERT_TRUE(t.Valid());
    EXPECT_EQ(t.box, nullptr);
    ASSERT_NE(t.wood, nullptr);
    PropStrike::HammerCrate(g, *t.wood);  // one real exit for the crate: it breaks
    EXPECT_TRUE(t.wood->IsRemoved());
    EXPECT_TRUE(g.Data().Boxes[0]->CanSelect());
    EXPECT_EQ(PropStrike::HammerTargetAt(g, At({1, 1})).box, g.Data().Boxes[0].get());
}

TEST(Hammer, WholeBoxLeavesForGoodUnlessItsKindAbsorbs) {
    StrikeKind absorbing{1, {.on3 = false}};
    LevelConfig c = EmptyLevel(4, 4);
    AddBox(c, 10, C::RED, {0, 0});                 // square
    AddBox(c, 1, C::RED, {3, 3}, K::Frozen, {1});  // takes the blow, stays
    Log log;
    BoardGame g(c, "lv.json", &log);
    g.Data().State = DravelinGameState::Gaming;
    EXPECT_TRUE(PropStrike::HammerStrike(g, *g.Data().Boxes[0]));
    // Shape 10 is a 2 by 2 square, and one blow must empty all four cells, unlike the missile,
    // which takes a single cell.
    for (Vec2i cell : {Vec2i{0, 0}, Vec2i{1, 0}, Vec2i{0, 1}, Vec2i{1, 1}})
        EXPECT_EQ(g.Data().Node(cell).BoxIndex, -1);
    ASSERT_EQ(log.exits.size(), 1u);
    EXPECT_TRUE(log.exits[0].second.isRealExit);
    // This flag is what separates the two: a hammered box leaves it off, a vacuumed one sets it.
    EXPECT_FALSE(log.exits[0].second.isExitOrItem4);
    EXPECT_FALSE(PropStrike::HammerStrike(g, *g.Data().Boxes[1]));
    EXPECT_FALSE(g.Data().Boxes[1]->IsExit());
    // Box 1 absorbed its blow and is still on the board, so the level cannot be won yet.
    EXPECT_EQ(g.Data().State, DravelinGameState::Gaming);
    EXPECT_FALSE(PropStrike::HammerStrike(g, *g.Data().Boxes[0]));  // already gone
}

// ---- vacuum -----------------------------------------------------------------

TEST(Vacuum, TakesTheColourInPropCountOrderAskingEachAtItsTurn) {
    // Component 1 boxes count 2 and refuse; component 9 boxes count 1 and
    // allow only once one box has gone; plain boxes count 0.
    StrikeKind heavy{1, {.on4 = false, .count = 2}};
    StrikeKind patient{9, {.count = 1}};
    // Looks at the live exit count, so the answer depends on when the box is asked. Asked before
    // the first box leaves, it would refuse.
    patient.a.on4When = [](BoardBox& b) { return b.Game().Data().ExitBoxCount >= 1; };
    LevelConfig c = EmptyLevel(5, 5);
    AddBox(c, 1, C::RED, {0, 0}, K::Star);         // 0 count 1, allowed after one exit
    AddBox(c, 1, C::RED, {1, 0}, K::Frozen, {2});  // 1 count 2, refuses
    AddBox(c, 1, C::RED, {2, 0});                  // 2 count 0
    AddBox(c, 1, C::PINK, {3, 0});                 // 3 other colour
    AddBox(c, 1, C::RED, {4, 0});                  // 4 count 0
    AddDoor(c, D::Down, 0, 1, C::RED);
    AddDoor(c, D::Up, 0, 1, C::PINK);
    Log log;
    BoardGame g(c, "lv.json", &log);
    std::vector<GameColor> ends, animes;
    // The doors' props are swapped after the board is built, so the recorders see only what the
    // vacuum does.
    for (auto& e : g.Data().Exits) {
        auto door = std::make_unique<VacuumDoor>();
        door->ends = &ends;
        door->animes = &animes;
        e->SetProp(std::move(door));
    }

    ASSERT_NE(PropStrike::VacuumTarget(g, At({2, 0})), nullptr);
    std::vector<BoardBox*> taken = PropStrike::VacuumStrike(g, C::RED);
    std::vector<int> order;
    for (BoardBox* b : taken) order.push_back(b->Index());
    // Boxes 2 and 4 have count 0 and go first, in index order. Box 0 has count 1 and is asked when
    // two have left, so it agrees. Box 1, with count 2, comes last and refuses. Asking all of them
    // up front would have lost box 0.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 0}));
    for (auto& [index, flags] : log.exits) {
        EXPECT_TRUE(flags.isRealExit);
        EXPECT_TRUE(flags.isExitOrItem4);
        EXPECT_FALSE(flags.isExit);
    }
    EXPECT_TRUE(log.hidden.empty());  // vacuumed boxes fly, they are not hidden
    EXPECT_FALSE(g.Data().Boxes[1]->IsExit());
    EXPECT_FALSE(g.Data().Boxes[3]->IsExit());
    EXPECT_EQ(g.Data().Node({2, 0}).BoxIndex, -1);

    PropStrike::VacuumEnd(g, C::RED, !taken.empty());
    // Two entries for two doors: the pink door is told of the red vacuum as well.
    EXPECT_EQ(ends, (std::vector<GameColor>{C::RED, C::RED}));
    EXPECT_EQ(animes, (std::vector<GameColor>{C::RED, C::RED}));
}

TEST(Vacuum, RefusedTouchAndEmptyTakingTellTheDoorsGrey) {
    // can4 turns down the touch and on4 turns down the strike. The strike below is called
    // directly, so it needs its own refusal.
    StrikeKind refusing{1, {.can4 = false, .on4 = false}};
    LevelConfig c = EmptyLevel(3, 3);
    AddBox(c, 1, C::RED, {0, 0}, K::Frozen, {1});
    AddDoor(c, D::Down, 0, 1, C::RED);
    BoardGame g(c, "lv.json");
    std::vector<GameColor> ends, animes;
    auto door = std::make_unique<VacuumDoor>();
    door->ends = &ends;
    door->animes = &animes;
    g.Data().Exits[0]->SetProp(std::move(door));
    EXPECT_EQ(PropStrike::VacuumTarget(g, At({0, 0})), nullptr);
    EXPECT_EQ(PropStrike::VacuumTarget(g, At({2, 2})), nullptr);  // empty cell
    std::vector<BoardBox*> taken = PropStrike::VacuumStrike(g, C::RED);
    EXPECT_TRUE(taken.empty());
    PropStrike::VacuumEnd(g, C::RED, false);
    // With nothing taken the door hears gray in place of the vacuum's colour, and no exit
    // animation is announced.
    EXPECT_EQ(ends, (std::vector<GameColor>{C::GRAY}));
    EXPECT_TRUE(animes.empty());
}

TEST(Vacuum, DoubleOnAGateStaysEvenWhenItAllows) {
    FakeKinds doubles{5};
    LevelConfig c = EmptyLevel(3, 3);
    c.map[Framed({0, 0}).x][Framed({0, 0}).y] = 100;
    AddBox(c, 1, C::RED, {0, 0}, K::Double, {104});
    AddBox(c, 1, C::RED, {2, 2});
    BoardGame g(c, "lv.json");
    // Both boxes are red and neither kind refuses, so the gate under box 0 is what keeps it on the
    // board.
    std::vector<BoardBox*> taken = PropStrike::VacuumStrike(g, C::RED);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]->Index(), 1);
    EXPECT_FALSE(g.Data().Boxes[0]->IsExit());
}

}  // namespace

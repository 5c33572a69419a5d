/*
 * Exercises the special box kinds on small boards built in code: what a box answers when asked to
 * be picked, moved or let out, and how that changes when other boxes leave or a prop strikes it.
 * Most tests skip dragging and call OnBoxExit directly, with three flags that tell a real exit
 * from a vacuum, a strike or a break-up. The board passes that news to the kinds of the remaining
 * boxes, which count layers, take keys or swap colour. Box indexes follow the order of the AddBox
 * calls, then movable crates and boxes made during play, and a box that has left keeps its place
 * in the list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BoardFixture.h"
#include "game/model/BoxAddTime.h"
#include "game/model/BoxArrowDouble.h"
#include "game/model/BoxBomb.h"
#include "game/model/BoxBomb2.h"
#include "game/model/BoxChain.h"
#include "game/model/BoxColorChange.h"
#include "game/model/BoxCurtain.h"
#include "game/model/BoxFrozen.h"
#include "game/model/BoxHide.h"
#include "game/model/BoxRope.h"
#include "game/model/PropStrike.h"

namespace {

using C = GameColor;
using D = LevelDirection;
using K = LevelBoxProp;
// Kind values are plain ints, so the colours they carry are needed as ints too.
constexpr int kRed = static_cast<int>(C::RED), kPink = static_cast<int>(C::PINK),
              kBlue = static_cast<int>(C::DARK_BLUE);

// A 6 x 6 board: the box under test at (2, 2) (shape 1), red doors on the
// bottom edge, and two pink boxes whose departures are the "other" exits.
struct KindBoard {
    // The box under test is always index 0 and the two pink ones are 1 and 2, which OtherLeaves
    // relies on. The level lasts 60 seconds.
    explicit KindBoard(K kind, std::vector<int> values, C color = C::RED) {
        LevelConfig c = EmptyLevel(6, 6, 60);
        AddDoor(c, D::Down, 0, 6, C::RED);
        AddBox(c, 1, color, {2, 2}, kind, std::move(values));
        AddBox(c, 1, C::PINK, {0, 5});
        AddBox(c, 1, C::PINK, {1, 5});
        game = std::make_unique<BoardGame>(c, "lv_kind.json");
    }
    BoardBox& box() { return *game->Data().Boxes[0]; }
    // Reports the departure straight to the board, so no pink door or drag is needed. All flags
    // true is a real exit, {true, true, false} is the vacuum, {true, false, false} a strike, and
    // all false a departure that is no real exit.
    void OtherLeaves(int which, ExitFlags flags = {true, true, true}) {
        game->OnBoxExit(*game->Data().Boxes[1 + which], flags);
    }
    std::unique_ptr<BoardGame> game;
};

// The expected replies to TrySelect, CanXMove, CanYMove, CanExit and PropCount, in that order.
struct Answers {
    bool select, x, y, exit;
    int count;
};

// What each kind's box answers on a fresh board.
TEST(BoxKinds, FreshAnswersPerKind) {
    // An arrow value of 1 allows x only, 2 allows y only and 0 neither. In combined kinds the
    // values follow one another: DoubleRope {kBlue, kRed, kRed} is a blue inner box under two red
    // ropes, so its count is 2, and AddTimeChain {10, 2} is ten seconds and a chain of 2. Ice
    // blocks only the pick, while ropes and chains block the moves as well. Hidden boxes and
    // closed curtains can be dragged but not let out. Bombs report a count of 0, since PropCount
    // does not show their time or number.
    struct Case {
        K kind;
        std::vector<int> values;
        Answers want;
    } cases[] = {
        {K::Normal, {}, {true, true, true, true, 0}},
        {K::Frozen, {2}, {false, true, true, true, 2}},
        {K::Arrow, {1}, {true, true, false, true, 0}},
        {K::Arrow, {2}, {true, false, true, true, 0}},
        {K::Arrow, {0}, {true, false, false, true, 0}},
        {K::Scissors, {kRed}, {true, true, true, true, 0}},
        {K::Rope, {kRed, kBlue}, {false, false, false, true, 2}},
        {K::Double, {kBlue}, {true, true, true, true, 0}},
        {K::Key, {}, {true, true, true, true, 0}},
        {K::Chain, {2}, {false, false, false, true, 2}},
        {K::Star, {}, {true, true, true, true, 0}},
        {K::Bomb, {20}, {true, true, true, true, 0}},
        {K::DoubleChain, {kBlue, 1}, {false, false, false, true, 1}},
        {K::DoubleFrozen, {kBlue, 3}, {false, true, true, true, 3}},
        {K::ArrowKey, {1}, {true, true, false, true, 0}},
        {K::ArrowStar, {2}, {true, false, true, true, 0}},
        {K::ArrowScissors, {1, kRed}, {true, true, false, true, 0}},
        {K::Pinned, {}, {false, false, false, true, 0}},
        {K::ArrowUnbreakable, {2}, {true, false, true, true, 0}},
        {K::RopeUnbreakable, {kRed}, {false, false, false, true, 1}},
        {K::ChainUnbreakable, {1}, {false, false, false, true, 1}},
        {K::ArrowBoom, {1, 30}, {true, true, false, true, 0}},
        {K::DoubleRope, {kBlue, kRed, kRed}, {false, false, false, true, 2}},
        {K::ArrowFrozen, {1, 1}, {false, true, false, true, 1}},
        {K::Hide, {2}, {true, true, true, false, 2}},
        {K::ArrowHide, {2, 1}, {true, false, true, false, 1}},
        {K::Bomb2, {3}, {true, true, true, true, 0}},
        {K::Curtain, {0}, {true, true, true, false, 0}},
        {K::Curtain, {1}, {true, true, true, true, 0}},
        {K::ArrowBoom2, {2, 3}, {true, false, true, true, 0}},
        {K::AddTime, {10}, {true, true, true, true, 0}},
        {K::AddTimeRope, {10, kRed}, {false, false, false, true, 1}},
        {K::ColorChange, {kBlue}, {true, true, true, true, 0}},
        {K::AddTimeChain, {10, 2}, {false, false, false, true, 2}},
    };
    for (const Case& k : cases) {
        // TrySelect and the prop calls go through live components, so each case gets its own
        // board.
        KindBoard b(k.kind, k.values);
        BoardBox& box = b.box();
        std::string name = BoxKindName(k.kind);
        EXPECT_EQ(box.TrySelect(), k.want.select) << name;
        EXPECT_EQ(box.CanXMove(), k.want.x) << name;
        EXPECT_EQ(box.CanYMove(), k.want.y) << name;
        EXPECT_EQ(box.CanExit(), k.want.exit) << name;
        EXPECT_EQ(box.PropCount(), k.want.count) << name;
        EXPECT_TRUE(box.CanItem2Applied() && box.CanItem3Applied() && box.CanItem4Applied())
            << name;
    }
}

// The hammer, through the props' strike: the strikes each kind absorbs
// before the box goes, and whether a box of another colour stays behind.
TEST(BoxKinds, HammerStrikesAbsorbedThenTaken) {
    // One strike reaches all the components of a box together. AddTimeChain {5, 2} therefore
    // absorbs 2 strikes, not 3: the first takes the seconds and one chain layer, the second the
    // last layer. A bomb is defused by one strike whatever its value.
    struct Case {
        K kind;
        std::vector<int> values;
        int absorbed;    // strikes the kinds take before the box goes
        C leavesBehind;  // the colour of the box that stays in its place, or NONE
    } cases[] = {
        {K::Normal, {}, 0, C::NONE},
        {K::Frozen, {2}, 2, C::NONE},
        {K::Arrow, {1}, 0, C::NONE},
        {K::Rope, {kRed, kRed}, 2, C::NONE},
        {K::Chain, {3}, 3, C::NONE},
        {K::Key, {}, 0, C::NONE},
        {K::Bomb, {30}, 1, C::NONE},
        {K::Bomb2, {4}, 1, C::NONE},
        {K::Hide, {1}, 1, C::NONE},
        {K::Curtain, {0}, 1, C::NONE},
        {K::AddTime, {5}, 1, C::NONE},
        {K::AddTimeRope, {5, kRed}, 1, C::NONE},
        {K::AddTimeChain, {5, 2}, 2, C::NONE},
        {K::ArrowFrozen, {1, 1}, 1, C::NONE},
        {K::Pinned, {}, 0, C::NONE},
        {K::ColorChange, {kBlue}, 0, C::DARK_BLUE},
        {K::Double, {kBlue}, 0, C::DARK_BLUE},
        {K::DoubleChain, {kBlue, 1}, 1, C::DARK_BLUE},
        {K::DoubleRope, {kBlue, kRed}, 1, C::DARK_BLUE},
    };
    for (const Case& k : cases) {
        KindBoard b(k.kind, k.values);
        std::string name = BoxKindName(k.kind);
        // A strike that is absorbed returns false and leaves the box on the board, even when it
        // removes the last layer. It takes one more strike to remove the box.
        for (int i = 0; i < k.absorbed; ++i)
            EXPECT_FALSE(PropStrike::HammerStrike(*b.game, b.box())) << name << i;
        EXPECT_TRUE(PropStrike::HammerStrike(*b.game, b.box())) << name;
        EXPECT_TRUE(b.box().IsExit()) << name;
        // A box left behind is a new one with its own index, so it is looked up by cell. It has
        // the second colour and no kind: a colour change box does not leave another colour change
        // box.
        BoardBox* after = b.game->Data().BoxAt({2, 2});
        EXPECT_EQ(after ? after->Color() : C::NONE, k.leavesBehind) << name;
        if (after) {
            EXPECT_EQ(after->Prop(), K::Normal) << name;
        }
    }
}

// The missile: a strike that leaves pieces is no real exit, so the pieces
// carry what InitPieces keeps and no inner box is made.
TEST(BoxKinds, MissilePiecesKeepOnlyWhatTheKindKeeps) {
    // The chain and the bomb are spent by the strike that comes before the break, so DoubleChain
    // {kBlue, 1} leaves Double {kBlue} pieces and ArrowBoom {1, 20} leaves Arrow {1}. A key is not
    // copied to the pieces, as that would turn one key into two. A star and a colour change do
    // carry over.
    struct Case {
        K kind;
        std::vector<int> values;
        K pieceKind;
        std::vector<int> pieceValues;
    } cases[] = {
        {K::DoubleChain, {kBlue, 1}, K::Double, {kBlue}},
        {K::ArrowBoom, {1, 20}, K::Arrow, {1}},
        {K::Key, {}, K::Normal, {}},
        {K::ColorChange, {kBlue}, K::ColorChange, {kBlue}},
        {K::Star, {}, K::Star, {}},
    };
    for (const Case& k : cases) {
        LevelConfig c = EmptyLevel(6, 6, 60);
        // The row covers (1, 2) to (3, 2), so a hit on (2, 2) leaves one piece on each side.
        AddBox(c, 4, C::RED, {1, 2}, k.kind, k.values);  // three in a row
        BoardGame g(c, "lv_missile.json");
        BoardBox& box = *g.Data().Boxes[0];
        // Kinds that absorb the first strike are defused or opened by it.
        MissileResult r = PropStrike::MissileStrike(g, box, {2, 2});
        if (!r.destroyed) r = PropStrike::MissileStrike(g, box, {2, 2});
        std::string name = BoxKindName(k.kind);
        ASSERT_TRUE(r.destroyed) << name;
        ASSERT_EQ(r.pieces.size(), 2u) << name;
        for (BoardBox* p : r.pieces) {
            EXPECT_EQ(p->Prop(), k.pieceKind) << name;
            EXPECT_EQ(p->PropValue(), k.pieceValues) << name;
        }
        // The struck box stays in the list with its two pieces, which makes 3. An inner box would
        // make it 4.
        EXPECT_EQ(g.Data().Boxes.size(), 3u) << name;  // no inner box
    }
    // With no piece left the strike counts as a real exit, so the second colour takes the cell.
    KindBoard single(K::ColorChange, {kBlue});  // one cell: no piece, a real exit
    MissileResult r = PropStrike::MissileStrike(*single.game, single.box(), {2, 2});
    ASSERT_TRUE(r.destroyed && r.pieces.empty());
    ASSERT_NE(single.game->Data().BoxAt({2, 2}), nullptr);
    EXPECT_EQ(single.game->Data().BoxAt({2, 2})->Color(), C::DARK_BLUE);
}

// The vacuum takes a colour in count order; a colour-change box swaps once
// when it ends, and only when it took something.
TEST(BoxKinds, VacuumThroughTheProps) {
    // The plain box and the key have count 0 and go first, which cracks the ice from 3 to 1. The
    // vacuum's own hit then takes that last layer, so the frozen box stays on the board, free of
    // ice.
    LevelConfig c = EmptyLevel(6, 6, 60);
    AddBox(c, 1, C::PINK, {0, 0});
    AddBox(c, 1, C::PINK, {1, 0}, K::Frozen, {3});  // two takings crack two layers first
    AddBox(c, 1, C::PINK, {2, 0}, K::Key);
    AddBox(c, 1, C::RED, {3, 3}, K::ColorChange, {kBlue});
    AddBox(c, 1, C::RED, {4, 4}, K::Chain, {1});
    BoardGame g(c, "lv_vacuum.json");
    auto& b = g.Data().Boxes;
    std::vector<BoardBox*> taken = PropStrike::VacuumStrike(g, C::PINK);
    EXPECT_EQ(taken.size(), 2u);  // the last layer absorbs the vacuum
    EXPECT_FALSE(b[1]->IsExit());
    EXPECT_TRUE(b[4]->TrySelect());  // the vacuumed key opened the chain
    // The key is banked even though it has already opened the red chain.
    EXPECT_EQ(g.Data().UndeservedKeyNum, 1);
    EXPECT_EQ(b[3]->Color(), C::RED);  // no swap while the vacuum runs
    // The swap waits for VacuumEnd, and its last argument says whether anything was taken. The
    // yellow run finds no box, so blue stays.
    PropStrike::VacuumEnd(g, C::PINK, true);
    EXPECT_EQ(b[3]->Color(), C::DARK_BLUE);
    PropStrike::VacuumStrike(g, C::YELLOW);
    PropStrike::VacuumEnd(g, C::YELLOW, false);
    EXPECT_EQ(b[3]->Color(), C::DARK_BLUE);
}

// A movable crate is only ever hammered; a hammered key box gives no key.
TEST(BoxKinds, CratesAndKeysUnderTheProps) {
    LevelConfig c = EmptyLevel(6, 6, 60);
    AddBox(c, 1, C::PINK, {0, 0}, K::Key);
    AddBox(c, 1, C::RED, {4, 4}, K::Chain, {1});
    AddBox(c, 1, C::RED, {2, 2});
    c.woods.emplace();
    // The third number is how many departures break the crate, and the fourth makes it movable. A
    // movable crate is a box of its own, added after the three listed boxes, hence index 3.
    c.woods->push_back({1, Framed({2, 2}), 2, 1});
    BoardGame g(c, "lv_props.json");
    auto& b = g.Data().Boxes;
    BoardBox& crate = *b[3];
    EXPECT_FALSE(PropStrike::IsMissileTarget(g, crate));
    EXPECT_FALSE(crate.CanItem4Applied());
    EXPECT_TRUE(PropStrike::HammerStrike(g, *b[0]));  // the key box: a real exit
    EXPECT_EQ(g.Data().UndeservedKeyNum, 0);
    EXPECT_FALSE(b[1]->TrySelect());
    // The count went from 2 to 1, and the hammer blow below takes the last one.
    EXPECT_FALSE(crate.IsExit());  // the key box's exit counted it to 1
    // The result is false although the crate leaves, because what it held is still there. Use
    // IsExit, not this result, to learn whether a crate is gone.
    EXPECT_FALSE(PropStrike::HammerStrike(g, crate));
    EXPECT_TRUE(crate.IsExit());
    EXPECT_FALSE(b[2]->isLock());
}

// A time box hit by the missile keeps its body while both components absorb,
// and its seconds come once, whether struck first or leaving first.
TEST(BoxKinds, AddTimeGivesItsSecondsOnce) {
    KindBoard b(K::AddTimeRope, {6, kRed});
    // Read before the strike, because the strike is what earns the seconds.
    float before = b.game->Data().Timer;
    EXPECT_FALSE(b.box().OnItem2Applied());
    EXPECT_EQ(b.box().FindProp<BoxAddTime>()->Label(), "+6");
    // The seconds were already earned by the strike, so leaving must not add them again: the clock
    // would then show 12 more, not 6.
    b.game->OnBoxExit(b.box(), {true, false, false});
    // The seconds reach the clock during later ticks, so the test runs 2 seconds of them. No box
    // has been picked yet, so the countdown takes nothing off and the full 6 can be compared.
    for (int i = 0; i < 200; ++i) b.game->Tick(0.01f);  // Start: the countdown stands
    EXPECT_FLOAT_EQ(b.game->Data().Timer, before + 6);
}

// One real departure of another box, per kind: what it counts.
TEST(BoxKinds, OtherBoxesRealExits) {
    // Both checks run on one board, the first after one departure and the second after two, so the
    // second sees the state the first left. Ice of 0 still holds the box until a first departure.
    struct Case {
        const char* name;
        K kind;
        std::vector<int> values;
        std::function<bool(BoardBox&)> afterOne, afterTwo;
    } cases[] = {
        {"ice of 2 cracks at the second",
         K::Frozen,
         {2},
         [](BoardBox& b) { return !b.TrySelect() && b.PropCount() == 1; },
         [](BoardBox& b) { return b.TrySelect() && b.FindProp<BoxFrozen>()->IsRemove(); }},
        {"ice of 0 goes at the first",
         K::Frozen,
         {0},
         [](BoardBox& b) { return b.TrySelect(); },
         [](BoardBox& b) { return b.TrySelect(); }},
        {"hidden for 2",
         K::Hide,
         {2},
         [](BoardBox& b) { return !b.CanExit(); },
         [](BoardBox& b) { return b.CanExit() && b.FindProp<BoxHide>()->IsRemove(); }},
        {"curtain starts closed",
         K::Curtain,
         {0},
         [](BoardBox& b) { return b.CanExit(); },
         [](BoardBox& b) { return !b.CanExit(); }},
        {"curtain starts open",
         K::Curtain,
         {1},
         [](BoardBox& b) { return !b.CanExit(); },
         [](BoardBox& b) { return b.CanExit(); }},
        {"colour change swaps each time",
         K::ColorChange,
         {kBlue},
         [](BoardBox& b) {
             // The value always holds the colour not shown, so after the swap to blue it is red,
             // ready for the swap back.
             return b.Color() == C::DARK_BLUE && b.PropValue() == std::vector<int>{kRed};
         },
         [](BoardBox& b) { return b.Color() == C::RED; }},
        {"a chain takes no key from a plain box",
         K::Chain,
         {1},
         [](BoardBox& b) { return !b.TrySelect(); },
         [](BoardBox& b) { return !b.TrySelect(); }},
    };
    for (const Case& k : cases) {
        KindBoard b(k.kind, k.values);
        b.OtherLeaves(0);
        EXPECT_TRUE(k.afterOne(b.box())) << k.name;
        b.OtherLeaves(1);
        EXPECT_TRUE(k.afterTwo(b.box())) << k.name;
    }
}

// Departures that are not real exits (a missile leaving pieces, a crate
// breaking open) count nothing.
TEST(BoxKinds, NoRealExitCountsNothing) {
    for (K kind : {K::Frozen, K::Hide, K::Curtain, K::ColorChange}) {
        // A value of 1 is one step from changing: a real exit would free the ice, reveal the
        // hidden box and close the curtain. Any wrongly counted departure would therefore show at
        // once.
        KindBoard b(kind, {kind == K::ColorChange ? kBlue : 1});
        C color = b.box().Color();
        bool exit = b.box().CanExit();
        int count = b.box().PropCount();
        // All flags false marks the departure as no real exit.
        b.OtherLeaves(0, {false, false, false});
        EXPECT_EQ(b.box().Color(), color) << BoxKindName(kind);
        EXPECT_EQ(b.box().CanExit(), exit) << BoxKindName(kind);
        EXPECT_EQ(b.box().PropCount(), count) << BoxKindName(kind);
    }
}

// A board of chains and keys: a key box leaving hands its key to the first
// chain in box order, and it is banked all the same.
struct KeyBoard {
    // Boxes 0 and 1 are the chains, of 1 and 2 layers, and 2 to 4 carry the keys. The tests name
    // boxes by these indexes, so new boxes belong at the end.
    KeyBoard() {
        LevelConfig c = EmptyLevel(6, 6, 60);
        AddDoor(c, D::Down, 0, 6, C::RED);
        AddBox(c, 1, C::RED, {0, 2}, K::Chain, {1});
        AddBox(c, 1, C::RED, {1, 2}, K::Chain, {2});
        AddBox(c, 1, C::PINK, {0, 5}, K::Key);
        AddBox(c, 1, C::PINK, {1, 5}, K::ArrowKey, {1});
        AddBox(c, 1, C::PINK, {2, 5}, K::Key);
        game = std::make_unique<BoardGame>(c, "lv_keys.json");
    }
    BoxChain& chain(int i) { return *game->Data().Boxes[i]->FindProp<BoxChain>(); }
    void Leave(int i, ExitFlags f = {true, true, true}) {
        game->OnBoxExit(*game->Data().Boxes[i], f);
    }
    std::unique_ptr<BoardGame> game;
};

// The first key takes the only layer of chain 0 and leaves chain 1 at 2. Chain 0 is then open, so
// the second key passes on to chain 1 and brings it to 1. Each key adds to the bank as well.
TEST(KeysAndChains, FirstChainTakesTheKeyAndTheBankKeepsIt) {
    KeyBoard k;
    k.Leave(2);
    EXPECT_TRUE(k.chain(0).IsRemove());  // free at once, while the key still flies
    EXPECT_TRUE(k.game->Data().Boxes[0]->TrySelect());
    EXPECT_EQ(k.chain(1).ChainCount(), 2);
    EXPECT_EQ(k.game->Data().UndeservedKeyNum, 1);
    k.Leave(3, {true, true, false});  // the vacuum: the key still goes to a chain
    EXPECT_EQ(k.chain(1).ChainCount(), 1);
    EXPECT_EQ(k.game->Data().UndeservedKeyNum, 2);
}

TEST(KeysAndChains, AStruckKeyBoxGivesNothing) {
    KeyBoard k;
    BoardBox& key = *k.game->Data().Boxes[2];
    key.Visible = false;  // struck boxes are hidden before the board hears of them
    k.Leave(2, {true, false, false});
    EXPECT_EQ(k.chain(0).ChainCount(), 1);
    EXPECT_EQ(k.game->Data().UndeservedKeyNum, 0);
}

// Keys that left while a chain box sat in a crate open it when the crate breaks.
TEST(KeysAndChains, CratedChainSpendsBankedKeys) {
    LevelConfig c = EmptyLevel(6, 6, 60);
    AddDoor(c, D::Down, 0, 6, C::RED);
    AddBox(c, 1, C::RED, {3, 3}, K::Chain, {3});
    AddBox(c, 1, C::PINK, {0, 5}, K::Key);
    AddBox(c, 1, C::PINK, {1, 5}, K::Key);
    AddBox(c, 1, C::PINK, {2, 5});
    c.woods.emplace();
    // The crate needs three departures. The two keys make it 1, and they can only be banked
    // because the chain is still locked in. The plain box breaks the crate, and the chain then
    // spends both keys, going from 3 to 1 and emptying the bank.
    c.woods->push_back({1, Framed({3, 3}), 3, 0});
    BoardGame g(c, "lv_crate.json");
    auto& b = g.Data().Boxes;
    g.OnBoxExit(*b[1], {true, true, true});
    g.OnBoxExit(*b[2], {true, true, true});
    EXPECT_EQ(g.Data().UndeservedKeyNum, 2);
    g.OnBoxExit(*b[3], {true, true, true});
    auto* chain = b[0]->FindProp<BoxChain>();
    EXPECT_FALSE(b[0]->isLock());
    EXPECT_EQ(chain->ChainCount(), 1);
    EXPECT_EQ(g.Data().UndeservedKeyNum, 0);
}

TEST(ScissorsAndRopes, ColoursCutInValueOrder) {
    LevelConfig c = EmptyLevel(6, 6, 60);
    AddDoor(c, D::Down, 0, 6, C::RED);
    AddBox(c, 1, C::RED, {0, 2}, K::Rope, {kRed, kRed, kBlue});
    AddBox(c, 1, C::PINK, {0, 5}, K::Scissors, {kBlue});
    AddBox(c, 1, C::PINK, {1, 5}, K::Scissors, {kPink});  // no pink rope: banked only
    BoardGame g(c, "lv_rope.json");
    auto& b = g.Data().Boxes;
    auto* rope = b[0]->FindProp<BoxRope>();
    g.OnBoxExit(*b[1], {true, true, true});
    EXPECT_EQ(rope->RopeCount(), 2);
    // A cut rope keeps its slot with the cut flag set, so indexes stay those of the value list.
    // The blue rope is slot 2 although only two ropes are left uncut.
    EXPECT_TRUE(rope->Ropes()[2].cut);
    g.OnBoxExit(*b[2], {true, true, true});
    EXPECT_EQ(rope->RopeCount(), 2);
    // The bank records both scissors, the one that cut a rope and the one that found none.
    EXPECT_EQ(g.Data().UndeservedScissors, (std::vector<C>{C::DARK_BLUE, C::PINK}));
    EXPECT_FALSE(b[0]->OnItem3Applied());  // a strike cuts a red rope first
    EXPECT_TRUE(rope->Ropes()[0].cut);
    // The strike that cuts the last rope is still absorbed, so the box stays and can now be
    // picked.
    EXPECT_FALSE(b[0]->OnItem3Applied());
    EXPECT_TRUE(rope->IsRemove());
    EXPECT_TRUE(b[0]->TrySelect());
}

TEST(Bombs, TimeBombCountsOnlyWhileTheClockRuns) {
    KindBoard b(K::Bomb, {15});
    auto* bomb = b.box().FindProp<BoxBomb>();
    b.game->Tick(1);
    EXPECT_FLOAT_EQ(bomb->Timer(), 15);  // before the first move
    // The point is the centre of cell (0, 5), where a pink box stands. Picking it and letting go
    // starts the level, and only then does the bomb count.
    ASSERT_TRUE(b.game->SelectBox({0.5f, 5.5f}));
    b.game->OnPointUp();
    // Ten ticks of half a second bring 15 down to 10. The alarm is not on at exactly 10, only
    // below it.
    for (int i = 0; i < 10; ++i) b.game->Tick(0.5f);
    EXPECT_FLOAT_EQ(bomb->Timer(), 10);
    EXPECT_FALSE(bomb->Pulsing());
    // A pause stops the bomb just as it stops the level, and so does a running FrozenTimer further
    // down.
    b.game->GamePause();
    b.game->Tick(3);
    EXPECT_NEAR(bomb->Timer(), 10, 0.01);
    b.game->GamePursue();
    b.game->Data().FrozenTimer = 1;
    b.game->Tick(0.5f);
    EXPECT_NEAR(bomb->Timer(), 10, 0.01);
    b.game->Data().FrozenTimer = 0;
    // The two ticks leave about 9.8, which is under 10, so the alarm is on. The label drops the
    // fraction and shows 9.
    b.game->Tick(0.1f);
    b.game->Tick(0.1f);
    EXPECT_TRUE(bomb->Red() && bomb->Pulsing());
    EXPECT_EQ(bomb->Label(), "9");
    // The loop allows up to 10 seconds, enough for the 9.8 left. The level's own 60 seconds are
    // far from over, so the failure can only come from the bomb.
    for (int i = 0; i < 100 && b.game->Data().State == DravelinGameState::Gaming; ++i)
        b.game->Tick(0.1f);
    EXPECT_EQ(b.game->Data().State, DravelinGameState::Fail);
    EXPECT_EQ(b.game->FailType(), GameFailType::Boom);
    b.game->GameRevive();
    // Reviving sets the bomb to 21 seconds, not back to its starting 15.
    EXPECT_FLOAT_EQ(bomb->Timer(), 21);
}

TEST(Bombs, ReviveReArmsTimeBombsForEveryReasonAndCountersOnlyForTheirOwn) {
    LevelConfig c = EmptyLevel(6, 6, 60);
    AddDoor(c, D::Down, 0, 6, C::RED);
    AddBox(c, 1, C::RED, {0, 2}, K::Bomb, {60});
    AddBox(c, 1, C::RED, {1, 2}, K::Bomb2, {1});
    AddBox(c, 1, C::RED, {2, 2}, K::ArrowBoom2, {1, 1});
    AddBox(c, 1, C::PINK, {0, 5});
    BoardGame g(c, "lv_bombs.json");
    auto& b = g.Data().Boxes;
    g.Data().State = DravelinGameState::Gaming;
    g.GameFail(GameFailType::TimesUp);
    g.GameRevive();
    // The bomb had 60 seconds and gets 21 all the same: reviving sets the time, it does not add to
    // it. The counter keeps its 1, because the level failed for another reason.
    EXPECT_FLOAT_EQ(b[0]->FindProp<BoxBomb>()->Timer(), 21);
    EXPECT_EQ(b[1]->FindProp<BoxBomb2>()->Count(), 1);
    // Two counting bombs at 0 on one exit: one failure.
    struct Booms : IBoardView {
        int n = 0;
        void OnBoom(GameFailType) override { ++n; }
    } view;
    g.SetView(&view);
    // This departure takes both counters from 1 to 0 together. The first to report ends the level,
    // so the second must not report again.
    g.OnBoxExit(*b[3], {true, true, true});
    EXPECT_EQ(view.n, 1);
    EXPECT_EQ(g.FailType(), GameFailType::Boom2);
    g.GameRevive();
    // Each counter that stood at 0 is given 2 more departures.
    EXPECT_EQ(b[1]->FindProp<BoxBomb2>()->Count(), 2);
    EXPECT_EQ(b[2]->FindProp<BoxBomb2>()->Count(), 2);
    // The view is declared after the board and so is destroyed before it. Without this the board
    // would keep a pointer to a dead object while it is torn down.
    g.SetView(nullptr);
}

TEST(Bombs, VacuumAndStrikesDoNotCountTheCounter) {
    KindBoard b(K::Bomb2, {2});
    b.OtherLeaves(0, {true, true, false});  // the vacuum
    EXPECT_EQ(b.box().FindProp<BoxBomb2>()->Count(), 2);
    EXPECT_FALSE(b.box().OnItem2Applied());
    EXPECT_TRUE(b.box().FindProp<BoxBomb2>()->IsRemove());
    // A defused counter stays at 2 even on a real exit, which would otherwise take it to 1.
    b.OtherLeaves(1);
    EXPECT_EQ(b.box().FindProp<BoxBomb2>()->Count(), 2);
}

TEST(LayeredBoxes, DoubleLeavesItsInnerBoxOnARealExit) {
    KindBoard b(K::Double, {kBlue});
    auto& d = b.game->Data();
    b.game->OnBoxExit(b.box(), {true, true, true});
    // Three boxes at the start and the inner one make 4, and the inner box takes over the cell
    // under index 3.
    ASSERT_EQ(d.Boxes.size(), 4u);
    BoardBox& inner = *d.Boxes[3];
    EXPECT_EQ(inner.Color(), C::DARK_BLUE);
    EXPECT_EQ(inner.Prop(), K::Normal);
    EXPECT_EQ(inner.Pos, (Vec2i{2, 2}));
    EXPECT_EQ(d.Node({2, 2}).BoxIndex, 3);
    // All three original boxes have now left, and the level must still not be won.
    b.OtherLeaves(0);
    b.OtherLeaves(1);
    EXPECT_NE(d.State, DravelinGameState::Win);  // the inner box must leave too
    b.game->OnBoxExit(inner, {true, true, true});
    EXPECT_EQ(d.State, DravelinGameState::Win);

    // When the box breaks into pieces the second colour travels with them, so making an inner box
    // here too would double it.
    KindBoard pieces(K::DoubleChain, {kBlue, 1});
    pieces.game->OnBoxExit(pieces.box(), {false, false, false});  // a missile leaving pieces
    EXPECT_EQ(pieces.game->Data().Boxes.size(), 3u);
    EXPECT_EQ(pieces.box().GetBombPieces({0, 0}).size(), 0u);
}

TEST(LayeredBoxes, ColourChangeLeavesTheOtherColourAndSwapsOncePerVacuum) {
    KindBoard b(K::ColorChange, {kBlue});
    auto* cc = b.box().FindProp<BoxColorChange>();
    // Enter and Exit bracket a vacuum. Departures in between do not swap the colour one by one:
    // two swaps would bring it back to red, while the single swap at the end gives blue.
    b.game->OnItem4Enter();
    b.OtherLeaves(0, {true, true, false});
    b.OtherLeaves(1, {true, true, false});
    EXPECT_EQ(b.box().Color(), C::RED);
    b.game->OnItem4Exit(true);
    EXPECT_EQ(b.box().Color(), C::DARK_BLUE);
    b.game->OnItem4Enter();
    b.game->OnItem4Exit(false);  // took nothing: no swap
    EXPECT_EQ(cc->CurrentColor(), C::DARK_BLUE);
    b.game->OnBoxExit(b.box(), {true, true, true});
    // The box shows blue when it leaves, so the one left behind is red, the colour not shown at
    // that moment.
    EXPECT_EQ(b.game->Data().Boxes.back()->Color(), C::RED);
}

TEST(BoxKinds, StuckOnAClosedCurtainAndReviveFlipsIt) {
    LevelConfig c = EmptyLevel(4, 4, 60);
    AddDoor(c, D::Down, 0, 4, C::RED);
    AddBox(c, 1, C::RED, {1, 1}, K::Curtain, {0});
    BoardGame g(c, "lv_curtain.json");
    GameFailType why;
    // CheckExitFail returns false when the board is stuck and then writes the reason. The curtain
    // opens only when another box leaves, and there is none.
    EXPECT_FALSE(g.CheckExitFail(why));
    EXPECT_EQ(why, GameFailType::Curtain);
    g.Data().State = DravelinGameState::Gaming;
    // The stuck test turns that answer into a failure, and reviving flips the curtain so that the
    // board can be finished.
    g.RunStuckTest();
    EXPECT_EQ(g.FailType(), GameFailType::Curtain);
    g.GameRevive();
    EXPECT_TRUE(g.Data().Boxes[0]->CanExit());
    EXPECT_TRUE(g.CheckExitFail(why));
}

// A pinned box is left out of the stuck test; a frozen box is not.
TEST(BoxKinds, PinnedBoxesAreLeftOutOfTheStuckTest) {
    LevelConfig c = EmptyLevel(4, 4, 60);
    AddDoor(c, D::Down, 0, 4, C::RED, LevelExitProp::Automatic, 0);
    AddBox(c, 1, C::RED, {1, 1}, K::Pinned);
    BoardGame g(c, "lv_pinned.json");
    GameFailType why;
    // The pinned box can be neither picked nor moved, yet the board is not reported as stuck.
    EXPECT_TRUE(g.CheckExitFail(why));
}

TEST(Crates, LinkedPartnerUnderACrateKeepsThePairDown) {
    LevelConfig c = EmptyLevel(5, 5, 60);
    AddBox(c, 1, C::RED, {0, 0});
    AddBox(c, 1, C::RED, {1, 0});
    c.links.push_back({Framed({0, 0}), D::Right, 0});
    c.woods.emplace();
    // The crate covers only the partner at (1, 0). The box at (0, 0) is free itself, but a linked
    // pair moves as one, so its pick is refused.
    c.woods->push_back({1, Framed({1, 0}), 1, 0});
    BoardGame g(c, "lv_pair.json");
    EXPECT_FALSE(g.SelectBox({0.5f, 0.5f}));
    // A refused pick must leave both boxes marked in their cells, or others could be dragged
    // through them.
    EXPECT_EQ(g.Data().Node({0, 0}).BoxIndex, 0);
    EXPECT_EQ(g.Data().Node({1, 0}).BoxIndex, 1);
}

TEST(Crates, BreakingKeepsMissingCellsMissing) {
    LevelConfig c = EmptyLevel(5, 5, 60);
    // The map uses framed positions, so the cell is shifted before it is used as an index.
    c.map[Framed({3, 2}).x][Framed({3, 2}).y] = 0;  // a hole under the crate
    AddBox(c, 1, C::PINK, {0, 0});
    c.woods.emplace();
    c.woods->push_back({2, Framed({2, 2}), 1, 0});  // covers (2, 2) and (3, 2)
    BoardGame g(c, "lv_hole.json");
    // One departure is enough to break this crate. Breaking clears the obstacle from the cells it
    // covered, except where the level has no cell: (2, 2) opens and (3, 2) stays closed.
    g.OnBoxExit(*g.Data().Boxes[0], {true, true, true});
    EXPECT_FALSE(g.Data().Node({2, 2}).Obstacle);
    EXPECT_TRUE(g.Data().Node({3, 2}).Obstacle);
}

}  // namespace

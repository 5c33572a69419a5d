// Where the flying thunders go: the three candidate lists, their order, and
// the boxes a thunder must leave alone.
#include "game/boosters/ThunderTargets.h"

#include <gtest/gtest.h>

#include "../model/BoardFixture.h"

namespace {

using C = GameColor;
using K = LevelBoxProp;

// A kind component that lets the missile through or not.
class MissileAnswer : public IBoxProp {
  public:
    explicit MissileAnswer(bool lets) : lets_(lets) {}
    void Init(BoardBox&, const std::vector<int>&) override {}
    bool CanItem2Applied() override { return lets_; }
    int Component() const override { return 1; }

  private:
    bool lets_;
};

struct FrozenStandIn {
    explicit FrozenStandIn(bool lets)
        : guard(1, [lets] { return std::make_unique<MissileAnswer>(lets); }) {}
    BoxPropRegistry::Scoped guard;
};

// 5 x 4: a row of three (its ends leave one piece, its middle two), a single
// (leaves none), an ice box (another kind) and a locked single.
LevelConfig Board() {
    LevelConfig c = EmptyLevel(5, 4);
    AddBox(c, 4, C::RED, {0, 0});
    AddBox(c, 1, C::PINK, {4, 0});
    AddBox(c, 1, C::YELLOW, {0, 2}, K::Frozen, {1});
    AddBox(c, 1, C::GREEN, {4, 3});
    return c;
}

TEST(ThunderTargets, ListsAreSortedByWhatTheStrikeLeaves) {
    FrozenStandIn ice(true);
    BoardGame g(Board(), "thunder");
    g.Data().Boxes[3]->Lock();
    ThunderCandidates lists = ThunderTargets::Collect(g);
    EXPECT_EQ(lists.A, (std::vector<Vec2i>{{0, 0}, {2, 0}})) << "A: one piece left";
    EXPECT_EQ(lists.B, (std::vector<Vec2i>{{1, 0}, {4, 0}})) << "B: two pieces, or none";
    EXPECT_EQ(lists.C, (std::vector<Vec2i>{{0, 2}})) << "C: other kinds";
}

TEST(ThunderTargets, EachThunderTakesAThenBThenCThenNothing) {
    FrozenStandIn ice(true);
    BoardGame g(Board(), "thunder");
    g.Data().Boxes[3]->Lock();
    ThunderCandidates lists = ThunderTargets::Collect(g);
    std::vector<Vec2i> taken;
    while (auto cell = ThunderTargets::Next(lists)) taken.push_back(*cell);
    EXPECT_EQ(taken, (std::vector<Vec2i>{{0, 0}, {2, 0}, {1, 0}, {4, 0}, {0, 2}}));
    EXPECT_TRUE(lists.Empty());
    EXPECT_FALSE(ThunderTargets::Next(lists));
}

TEST(ThunderTargets, ShuffleReordersWithinAListOnly) {
    FrozenStandIn ice(true);
    BoardGame g(Board(), "thunder");
    ThunderCandidates lists = ThunderTargets::Collect(g);
    // A, A, then B (the single at (4, 3) is not locked here), B, B, then C.
    float keys[] = {0.9f, 0.1f, 0.5f, 0.2f, 0.3f, 0.4f};
    int k = 0;
    ThunderTargets::Shuffle(lists, [&] { return keys[k++]; });
    EXPECT_EQ(lists.A, (std::vector<Vec2i>{{2, 0}, {0, 0}}));
    EXPECT_EQ(lists.B, (std::vector<Vec2i>{{4, 0}, {4, 3}, {1, 0}}));
    EXPECT_EQ(lists.C, (std::vector<Vec2i>{{0, 2}}));
}

TEST(ThunderTargets, NoTargetWhenNothingLetsTheMissileThrough) {
    FrozenStandIn ice(false);
    LevelConfig c = EmptyLevel(3, 3);
    AddBox(c, 1, C::YELLOW, {0, 0}, K::Frozen, {1});
    AddBox(c, 1, C::RED, {2, 2});
    BoardGame g(c, "thunder");
    g.Data().Boxes[1]->Lock();
    ThunderCandidates lists = ThunderTargets::Collect(g);
    EXPECT_TRUE(lists.Empty());
    EXPECT_FALSE(ThunderTargets::Next(lists));
}

// A held box leaving while the drag still marks its cells would leave an
// invisible obstacle behind.
TEST(ThunderTargets, TheHeldBoxIsNeverATarget) {
    LevelConfig c = EmptyLevel(4, 3);
    AddBox(c, 2, C::RED, {0, 0});
    AddBox(c, 1, C::PINK, {3, 2});
    BoardGame g(c, "thunder");
    ASSERT_TRUE(g.SelectBox(CellCentre({0, 0})));
    ThunderCandidates lists = ThunderTargets::Collect(g);
    EXPECT_TRUE(lists.A.empty());
    EXPECT_EQ(lists.B, (std::vector<Vec2i>{{3, 2}}));
    EXPECT_FALSE(ThunderTargets::CanHit(g, {0, 0}));
    EXPECT_FALSE(ThunderTargets::CanHit(g, {1, 0}));
    g.OnPointUp();
    EXPECT_TRUE(ThunderTargets::CanHit(g, {0, 0}));
}

}  // namespace

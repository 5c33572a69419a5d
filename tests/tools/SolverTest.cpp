/*
 * Tests the solver on small boards drawn as sketches. A sketch is built into a config, SolveLevel
 * searches it, and the result is checked for its outcome, its moves and its reason text. Most
 * solved boards are then played again on a fresh BoardRunner, so the claimed win is confirmed by
 * the game's own rules and not by the search alone. Box numbers in moves are positions in the
 * sketch's box list.
 */
#include <gtest/gtest.h>

#include "game/model/BoxPropRegistry.h"

#include "levelcheck/BoardRunner.h"
#include "levelcheck/LevelSolver.h"
#include "levelgen/HandLevels.h"
#include "levelgen/LevelSketch.h"

namespace {

using C = GameColor;
using D = LevelDirection;

// Replays a solution on a fresh board through the real drag.
bool Wins(const LevelConfig& level, const SolveResult& r) {
    BoardRunner board(level, "replay");
    for (const SolutionMove& m : r.moves) {
        // Lets a second of board time pass before the drag, so each move starts from a board that
        // has had time to settle.
        board.Wait(1.0f);
        // The first move the board refuses ends the replay as a loss, since later moves assume it
        // happened.
        if (!board.Play(m)) return false;
    }
    return board.Won();
}

TEST(Solver, ProvesSmallBoardsAndTheReplayWins) {
    struct Case {
        const char* name;
        LevelSketch sketch;
        int moves;
        int rearranges;
    };
    // Move counts are exact. Each of these boards has two boxes and expects two moves without
    // rearranging, so a solution with a needless step aside fails.
    const Case cases[] = {
        {"straight drags",
         {.rows = {"....", ".a..", "..bb", "...."},
          .boxes = {{'a', C::RED}, {'b', C::PINK}},
          .doors = {{D::Down, 1, C::RED, 1}, {D::Right, 1, C::PINK, 1}}},
         2,
         0},
        {"a way round the box below",
         {.rows = {"aa..", "bb..", "...."},
          .boxes = {{'a', C::RED}, {'b', C::PINK}},
          .doors = {{D::Down, 0, C::RED, 2}, {D::Left, 1, C::PINK, 1}}},
         2,
         0},
        {"linked pair leaves box by box",
         {.rows = {"....", ".ab.", "...."},
          .boxes = {{'a', C::RED}, {'b', C::PINK}},
          .doors = {{D::Up, 1, C::RED, 1}, {D::Down, 2, C::PINK, 1}},
          .links = {{'a', 'b'}}},
         2,
         0},
        {"the partner leaves, the touched box stays",
         {.rows = {"....", "ab..", "...."},
          .boxes = {{'a', C::RED}, {'b', C::PINK}},
          .doors = {{D::Down, 1, C::PINK, 1}, {D::Up, 3, C::RED, 1}},
          .links = {{'a', 'b'}}},
         2,
         0},
        {"a gate of its colour lets it pass",
         {.rows = {"a0..", "....", "b..."},
          .boxes = {{'a', C::RED}, {'b', C::PINK}},
          .doors = {{D::Right, 2, C::RED, 1}, {D::Up, 0, C::PINK, 1}}},
         2,
         0},
    };
    for (const Case& k : cases) {
        // One config feeds both the search and the replay, so box numbers mean the same in both.
        LevelConfig level = BuildSketch(k.sketch);
        SolveResult r = SolveLevel(level, k.name);
        // Fatal, as the counts and the replay below mean nothing without a solution.
        ASSERT_TRUE(r.Solved()) << k.name << ": " << r.why;
        EXPECT_EQ(static_cast<int>(r.moves.size()), k.moves) << k.name;
        EXPECT_EQ(r.rearranges, k.rearranges) << k.name;
        EXPECT_TRUE(Wins(level, r)) << k.name;
    }
}

// Every box blocks another's only way out: one has to step aside first.
TEST(Solver, MakesRoomWhenNoBoxCanLeave) {
    // Built with an empty schedule, so the board uses no special elements and the difficulty lies
    // in the layout alone.
    LevelConfig level = BuildSketch(*HandLevel(9, ElementSchedule(std::vector<Element>{})));
    SolveResult r = SolveLevel(level, "lv_9");
    ASSERT_TRUE(r.Solved()) << r.why;
    EXPECT_GE(r.rearranges, 1);
    // The count alone does not say when the rearranging happens; this requires the opening move to
    // be one where no box leaves.
    EXPECT_FALSE(r.moves.front().leaves);
    EXPECT_TRUE(Wins(level, r));
}

// The game counts a move at every drop: a bent drag, let go at each corner,
// is as many moves as it has stretches.
TEST(Solver, CountsEveryDropAsAMove) {
    LevelConfig level = BuildSketch(*HandLevel(9, ElementSchedule(std::vector<Element>{})));
    SolveResult r = SolveLevel(level, "lv_9");
    ASSERT_TRUE(r.Solved()) << r.why;
    int drops = 0;
    // A drag with two corners has three stretches and adds 3 here, though it is a single entry in
    // the move list.
    for (const SolutionMove& m : r.moves) drops += m.Drops();
    EXPECT_EQ(r.steps, drops);
    EXPECT_GT(r.steps, static_cast<int>(r.moves.size()));  // some drag bends
}

// Dragging a linked pair until the partner touches its door: the partner is
// the box that leaves, and the move says so.
TEST(Solver, NamesTheLinkedPartnerThatLeaves) {
    // The pair stands in columns 1 and 2 of a board four wide, with the pink door on the right and
    // the red one on the left.
    LevelSketch s{.rows = {"....", ".ab.", "...."},
                  .boxes = {{'a', C::RED, LevelBoxProp::Link}, {'b', C::PINK, LevelBoxProp::Link}},
                  .doors = {{D::Right, 1, C::PINK, 1}, {D::Left, 1, C::RED, 1}},
                  .links = {{'a', 'b'}}};
    LevelConfig level = BuildSketch(s);
    SolveResult r = SolveLevel(level, "pair");
    ASSERT_TRUE(r.Solved()) << r.why;
    const SolutionMove& first = r.moves.front();
    // Dragging box 0 one cell to the right pushes box 1 into column 3, against its door. The move
    // therefore names 0 as the dragged box and 1 as the leaver.
    EXPECT_EQ(first.box, 0);
    EXPECT_EQ(first.leavers, (std::vector<int>{1}));
    EXPECT_NE(DescribeMove(first).find(", box 1 leaves"), std::string::npos) << DescribeMove(first);
    EXPECT_TRUE(Wins(level, r));
}

TEST(Solver, SaysWhyThereIsNoWin) {
    struct Case {
        const char* name;
        LevelSketch sketch;
        SolveResult::Outcome outcome;
        const char* why;
    };
    // The first three boards are searched or ruled out and end as NoSolution; the last is Refused,
    // because a part needed to run it is absent. In the third, four boxes share one door and have
    // 2 seconds.
    const Case cases[] = {
        {"wider than every door of its colour",
         {.rows = {"....", ".aa.", "...."},
          .boxes = {{'a', C::RED}},
          .doors = {{D::Down, 1, C::RED, 1}}},
         SolveResult::Outcome::NoSolution,
         "fits no door"},
        {"walled in by missing cells",
         {.rows = {"#.#", "#a#", "###"},
          .boxes = {{'a', C::RED}},
          .doors = {{D::Left, 1, C::RED, 1}}},
         SolveResult::Outcome::NoSolution,
         "no box can reach"},
        {"too little time",
         {.rows = {"a...", "b...", "c...", "d..."},
          .boxes = {{'a', C::RED}, {'b', C::RED}, {'c', C::RED}, {'d', C::RED}},
          .doors = {{D::Right, 0, C::RED, 1}},
          .time = 2},
         SolveResult::Outcome::NoSolution,
         "time runs out"},
        {"a kind whose component is missing",
         {.rows = {"a."},
          .boxes = {{'a', C::RED, LevelBoxProp::Bomb, {30}}},
          .doors = {{D::Up, 0, C::RED, 1}}},
         SolveResult::Outcome::Refused,
         "not available"},
    };
    // Every box kind is built: take the time bomb's component away.
    BoxPropRegistry::Scoped noBomb(10, [] { return std::unique_ptr<IBoxProp>(); });
    // The override has to stay alive during this loop, as the bomb case relies on it. The other
    // cases have no bomb and are not affected.
    for (const Case& k : cases) {
        SolveResult r = SolveLevel(BuildSketch(k.sketch), k.name);
        EXPECT_EQ(r.outcome, k.outcome) << k.name << ": " << r.why;
        // Looks for a fragment, so the rest of the sentence may be reworded freely.
        EXPECT_NE(r.why.find(k.why), std::string::npos) << k.name << ": " << r.why;
    }
}

// An automatic door shuts behind the first box: the second red box needs a
// departure elsewhere to open it again, and the search must find that order.
TEST(Solver, AutomaticDoorNeedsTheRightOrder) {
    // Both red boxes stand in column 0 below the red door, and the pink one in the bottom row
    // right above its own door, free to go at any time.
    LevelSketch s{
        .rows = {"a...", "b...", "....", "...c"},
        .boxes = {{'a', C::RED}, {'b', C::RED}, {'c', C::PINK}},
        .doors = {{D::Up, 0, C::RED, 1, LevelExitProp::Automatic, 1}, {D::Down, 3, C::PINK, 1}}};
    LevelConfig level = BuildSketch(s);
    SolveResult r = SolveLevel(level, "automatic");
    ASSERT_TRUE(r.Solved()) << r.why;
    EXPECT_TRUE(Wins(level, r));
    // The pink box leaves between the two red ones.
    std::vector<int> order;
    // Moves that merely shift a box are left out. Nothing is linked here, so the dragged box is
    // also the one that leaves.
    for (const SolutionMove& m : r.moves)
        if (m.leaves) order.push_back(m.box);
    ASSERT_EQ(order.size(), 3u);
    // Box 2 is the pink one; a valid order is 0, 2, 1.
    EXPECT_EQ(order[1], 2);
}

TEST(Solver, BoxesFreeToLeaveLeavesTheBoardAsItWas) {
    // Boxes 0 and 2 stand directly at a red door, while the pink box 1 has no door of its colour.
    LevelConfig level = BuildSketch({.rows = {"a.", "bc"},
                                     .boxes = {{'a', C::RED}, {'b', C::PINK}, {'c', C::RED}},
                                     .doors = {{D::Up, 0, C::RED, 1}, {D::Down, 1, C::RED, 1}}});
    BoardRunner board(level, "free");
    std::vector<int> free = BoxesFreeToLeave(board.Game());
    EXPECT_EQ(free, (std::vector<int>{0, 2}));
    // The query works on the live game, so afterwards no box may be marked as gone and each must
    // still be found at its own position.
    for (auto& b : board.Data().Boxes) {
        EXPECT_FALSE(b->IsExit());
        EXPECT_EQ(board.Data().BoxAt(b->Pos), b.get());
    }
}

}  // namespace

#pragma once
// Proves a level winnable by searching over the real board rules.
//
// A move picks a box (its linked partners come along), drags it cell by cell
// through the cells the drag step allows, and either lets go or ends as soon
// as a held box may leave. Leaving is irreversible, so the search branches
// on it; letting go elsewhere is reversible, so rearranging moves are tried
// in place and undone by dragging back. Every move the search keeps is played
// through the real drag, and the finished solution is replayed on a fresh
// board with the countdown running: a solution it reports wins the level.
#include <string>
#include <vector>

#include "game/model/LevelConfig.h"
#include "levelcheck/SolutionMove.h"

struct SolverLimits {
    int maxNodes = 4000;        // boards searched before giving up
    int maxRearrangeDepth = 2;  // rearranging moves tried in a row to free a box
    float thinkSeconds = 1.0f;  // a player's pause before each move, on the countdown
};

struct SolveResult {
    enum class Outcome { Solved, NoSolution, GaveUp, Refused };
    Outcome outcome = Outcome::GaveUp;
    std::string why;                  // for every outcome but Solved
    std::vector<SolutionMove> moves;  // drags; each lets go at its corners
    int steps = 0;                    // moves as the game counts them (one a drop), from the replay

    // What the search saw, for the difficulty measure.
    int nodes = 0;          // boards searched
    int rearranges = 0;     // moves of the solution that free other boxes
    float playSeconds = 0;  // countdown used by the replay, think time included
    int levelSeconds = 0;   // the level's countdown

    bool Solved() const { return outcome == Outcome::Solved; }
};

SolveResult SolveLevel(const LevelConfig& level, const std::string& name,
                       const SolverLimits& limits = {});

const char* OutcomeName(SolveResult::Outcome outcome);

class BoardGame;
// Boxes that one drag from the board as it stands would take out; the board
// is left as it was.
std::vector<int> BoxesFreeToLeave(BoardGame& game);

#pragma once
// One drag of a solution, as a player (or the script player) would make it:
// touch a cell of the box, drag the box's anchor along the path, let go.
#include <algorithm>
#include <string>
#include <vector>

#include "game/model/BoardGame.h"

// How a player drags in the replays (the script player's scripts and the
// proof's own replay keep the same time): a straight stretch of n cells takes
// kDragBase + n * kDragPerCell seconds, and the player rests kDropPause after
// letting go.
inline constexpr float kDragBase = 0.2f;
inline constexpr float kDragPerCell = 0.15f;
inline constexpr float kDropPause = 0.2f;

struct SolutionMove {
    int box = -1;              // index of the touched box in the board's box list
    Vec2i grab;                // the board cell touched, one of the box's cells
    std::vector<Vec2i> path;   // anchor cells of the touched box; the first is where it stood
    bool leaves = false;       // the drag ends with a held box leaving through a door
    std::vector<int> leavers;  // the boxes that left at its end (a linked partner may be one)

    // The ground point the pointer stands on when the anchor is at path[k].
    BoardPoint PointerAt(size_t k) const {
        return CellCentre(grab) + (CellCentre(path[k]) - CellCentre(path.front()));
    }
    // Indices of path cells where the drag turns, then the last one: the
    // points a straight-line pointer has to pass through.
    std::vector<size_t> Corners() const;
    // The player lets go at every corner and picks the box up again: each
    // straight stretch is one drop, and one move as the game counts them.
    int Drops() const { return std::max<int>(1, static_cast<int>(Corners().size())); }
    // The move as the board model takes it: the corners are its drops.
    BoardMove Value() const;
    // Seconds the drags of its value and the rests after them take.
    float DragSeconds() const;
};

// "box 3 (2,4) -> (2,1) -> (5,1), box 4 leaves" with framed-free board cells:
// the touched box's drops, then the boxes that left.
std::string DescribeMove(const SolutionMove& move);

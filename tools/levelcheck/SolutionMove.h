#pragma once
// One drag of a solution, as a player (or the script player) would make it:
// touch a cell of the box, drag the box's anchor along the path, let go.
#include <string>
#include <vector>

#include "game/model/BoardTypes.h"

struct SolutionMove {
    int box = -1;             // index of the touched box in the board's box list
    Vec2i grab;               // the board cell touched, one of the box's cells
    std::vector<Vec2i> path;  // anchor cells of the touched box; the first is where it stood
    bool leaves = false;      // the drag ends with a held box leaving through a door

    // The ground point the pointer stands on when the anchor is at path[k].
    BoardPoint PointerAt(size_t k) const {
        return CellCentre(grab) + (CellCentre(path[k]) - CellCentre(path.front()));
    }
    // Indices of path cells where the drag turns, then the last one: the
    // points a straight-line pointer has to pass through.
    std::vector<size_t> Corners() const;
};

// "box 3 (2,4) -> (2,1) -> (5,1) leaves" with framed-free board cells.
std::string DescribeMove(const SolutionMove& move);

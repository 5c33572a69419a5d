#pragma once
// A solution as a script for the game's script player: each straight stretch
// of a move is one drag between board cells, slow enough that the box keeps
// up with the pointer, so the drop between two stretches lands where the
// search said.
#include <string>
#include <vector>

#include "levelcheck/SolutionMove.h"

// `thinkSeconds`: the pause before each move, as the proof took it.
std::string ReplayScript(const std::vector<SolutionMove>& moves, float thinkSeconds);

#pragma once
// What a level's board holds, for the difficulty figures.
#include "game/model/LevelConfig.h"

struct BoardSummary {
    int columns = 0, rows = 0;  // board cells
    int boxes = 0;              // boxes that must leave (not grey)
    int colours = 0;            // colours of those boxes
    int elements = 0;           // special box and door kinds, crates and gates
};

BoardSummary Summarise(const LevelConfig& level);

#pragma once
// A level drawn as text, top row first: '.' a free cell, '#' no cell, a digit
// d a colour gate of colour 100 + d, any letter a cell of the box of that
// letter. Doors are listed by edge with their band's first board cell.
// Used for the hand-made first levels and for test boards.
#include <string>
#include <vector>

#include "game/model/LevelConfig.h"

struct SketchBox {
    char letter = 'a';
    GameColor color = GameColor::RED;
    LevelBoxProp kind = LevelBoxProp::Normal;
    std::vector<int> values;
};

struct SketchDoor {
    LevelDirection edge = LevelDirection::Down;
    int first = 0;  // board column (top and bottom) or row (left and right) of the band's start
    GameColor color = GameColor::RED;
    int width = 1;
    LevelExitProp kind = LevelExitProp::Normal;
    int value = 0;
};

struct SketchLink {
    char from = 'a', to = 'b';  // two touching boxes
    int unlockCount = 0;
};

struct LevelSketch {
    std::vector<std::string> rows;
    std::vector<SketchBox> boxes;
    std::vector<SketchDoor> doors;
    std::vector<SketchLink> links;
    int time = 60;
};

// Throws std::invalid_argument when the drawing does not make a level (a
// letter without a legend entry, a shape the catalogue lacks, links between
// boxes that do not touch).
LevelConfig BuildSketch(const LevelSketch& sketch);

// Door framed position for a band starting at board cell `first` on `edge`.
Vec2i DoorPos(const LevelConfig& level, LevelDirection edge, int first);

// Wall pieces around the frame, leaving the door bands open: drawing only.
void AddFrameWalls(LevelConfig& level);

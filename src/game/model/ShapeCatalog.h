#pragma once
// The 31 box shapes ("Box1".."Box31"): cell offsets from the anchor (the
// lower-left corner of the shape's bounds) and, for every cell, the boxes that
// remain when a missile destroys that cell. Crates use the same shapes.
#include <span>
#include <vector>

#include "game/model/BoardTypes.h"

// One box that a destroyed cell leaves behind: its anchor relative to the
// struck box's anchor, its shape and the kind it carries.
struct BombPiece {
    Vec2i pos;
    int id = 0;  // 0: the remainder matches no shape (a catalogue fault)
    LevelBoxProp prop = LevelBoxProp::Normal;
    std::vector<int> propValue;
};

struct BoxOffset {
    Vec2i pos;
    std::vector<BombPiece> pieces;
};

struct BoxShape {
    int id = 0;
    std::vector<BoxOffset> cells;
    Vec2i size;  // extent in cells, the anchor included
};

class ShapeCatalog {
  public:
    static constexpr int kShapeCount = 31;
    static const ShapeCatalog& Get();

    // nullptr for an id outside 1..31.
    const BoxShape* Find(int id) const;
    std::span<const BoxShape> Shapes() const { return shapes_; }
    // The id of a shape with exactly these cells (anchor at their lower-left), or 0.
    int Match(std::vector<Vec2i> cells) const;

  private:
    ShapeCatalog();
    std::vector<BoxShape> shapes_;
};

// Size of a set of offsets, the anchor (0, 0) always counting.
Vec2i ShapeSize(std::span<const Vec2i> offsets);

/*
 * Holds the bounds and board rules that the level reader applies at three moments. CheckText runs
 * before parsing, CheckListLength and FitsInt while the document is walked, and CheckLevel on the
 * finished record. CheckLevel tests the clock and colours first, then lays boxes and crates onto
 * an Occupancy grid to find missing cells and overlaps, and last bounds the walls. The first fault
 * ends the check with a LevelFormatError.
 */
#include "game/model/LevelLimits.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/model/LevelConfig.h"
#include "game/model/ShapeCatalog.h"

namespace LevelLimits {

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& what) {
    throw LevelFormatError(file + ": " + field + ": " + what);
}

// Item("boxes", 3, "pos") gives "boxes[3].pos"; without a field it gives "boxes[3]", the form used
// to name a piece in overlap messages.
std::string Item(const char* list, size_t i, const char* field = nullptr) {
    std::string s = std::string(list) + "[" + std::to_string(i) + "]";
    if (field) s += std::string(".") + field;
    return s;
}

void CheckColor(const std::string& file, const std::string& field, int color) {
    if (!IsBoardColor(color))
        Fail(file, field, "colour " + std::to_string(color) + " is not one of 100 to 110");
}

// Which piece covers each inner cell: boxes stand on cells that exist and on
// no other box; crates (static or movable) likewise among themselves, since
// both cover the boxes under them by design.
class Occupancy {
  public:
    // One entry per framed cell, -1 while uncovered and otherwise an index into names_. The config
    // is held by reference and must outlive the grid.
    explicit Occupancy(const LevelConfig& c) : c_(c), cells_(size_t(c.width) * c.height, -1) {}

    // The number in who must come from Add on the same grid, as a later overlap looks up its name.
    void Place(const std::string& file, const std::string& field, int id, Vec2i pos, int who) {
        const BoxShape* shape = ShapeCatalog::Get().Find(id);
        if (!shape) return;  // the reader named the unknown shape already
        for (const BoxOffset& o : shape->cells) {
            const Vec2i p = pos + o.pos;
            // Must come before the map lookup below, which indexes by this cell.
            if (p.x < 1 || p.x > c_.width - 2 || p.y < 1 || p.y > c_.height - 2)
                Fail(file, field, "shape lies off the board");
            if (c_.map[p.x][p.y] == 0)
                Fail(file, field,
                     "covers (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                         "), which is no cell");
            // Cells are stored column by column: with height 6, cell (2, 3) is entry 2 * 6 + 3 =
            // 15.
            int& at = cells_[size_t(p.x) * c_.height + p.y];
            if (at >= 0)
                Fail(file, field,
                     "overlaps " + names_[at] + " at (" + std::to_string(p.x) + ", " +
                         std::to_string(p.y) + ")");
            at = who;
        }
    }
    int Add(std::string name) {
        names_.push_back(std::move(name));
        return static_cast<int>(names_.size()) - 1;
    }

  private:
    const LevelConfig& c_;
    std::vector<int> cells_;
    std::vector<std::string> names_;
};

}  // namespace

// A plain range test, so it relies on RED and GRAY being the lowest and highest board colours.
bool IsBoardColor(int color) {
    return color >= static_cast<int>(GameColor::RED) && color <= static_cast<int>(GameColor::GRAY);
}

void CheckText(std::string_view text, const std::string& file) {
    if (text.size() > kMaxFileBytes)
        Fail(file, "(document)",
             std::to_string(text.size()) + " bytes, more than " + std::to_string(kMaxFileBytes));
}

void CheckListLength(const char* key, size_t length, const std::string& file) {
    // 0 stands for no limit, so a key not listed below passes at any length.
    size_t limit = 0;
    const std::string k = key;
    if (k == "exits") limit = kMaxExits;
    if (k == "boxes") limit = kMaxBoxes;
    if (k == "links") limit = kMaxLinks;
    if (k == "walls") limit = kMaxWalls;
    if (k == "woods") limit = kMaxWoods;
    if (limit && length > limit)
        Fail(file, k, std::to_string(length) + " entries, more than " + std::to_string(limit));
}

bool FitsInt(const nlohmann::json& v) {
    // Large unsigned values need their own branch: read as int64_t, 18446744073709551615 would
    // wrap to -1 and pass as a small number.
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const int64_t w = v.get<int64_t>();
    return w >= std::numeric_limits<int>::min() && w <= std::numeric_limits<int>::max();
}

// Expects the map to be filled to width by height and the lists to be complete, as ParseLevel
// leaves them.
void CheckLevel(const LevelConfig& c, const std::string& file) {
    if (c.time <= 0) Fail(file, "time", "must be above 0 seconds");
    if (c.time > kMaxTime) Fail(file, "time", "more than " + std::to_string(kMaxTime) + " seconds");

    // The frame ring is skipped. Inner values below 100 are not treated as colours here and pass.
    for (int x = 1; x < c.width - 1; ++x)
        for (int y = 1; y < c.height - 1; ++y)
            if (c.map[x][y] >= 100)
                CheckColor(file, "map[" + std::to_string(x) + "][" + std::to_string(y) + "]",
                           c.map[x][y]);

    for (size_t i = 0; i < c.exits.size(); ++i) {
        const LevelExitConfig& e = c.exits[i];
        if (e.propType == LevelExitProp::MoveDoor2) continue;  // a barrier has no colour
        CheckColor(file, Item("exits", i, "color"), static_cast<int>(e.color));
        if (e.changeColors.size() > kMaxValues)
            Fail(file, Item("exits", i, "changeColors"), "more than 16 colours");
        for (GameColor k : e.changeColors)
            CheckColor(file, Item("exits", i, "changeColors"), static_cast<int>(k));
        // For this kind propValue is itself a colour, so it must pass the same test.
        if (e.propType == LevelExitProp::LoopDoor)
            CheckColor(file, Item("exits", i, "propValue"), e.propValue);
    }

    Occupancy boxes(c);
    for (size_t i = 0; i < c.boxes.size(); ++i) {
        const LevelBoxConfig& b = c.boxes[i];
        CheckColor(file, Item("boxes", i, "color"), static_cast<int>(b.color));
        if (b.propValue.size() > kMaxValues)
            Fail(file, Item("boxes", i, "propValue"), "more than 16 values");
        // Add runs while the arguments are evaluated, so the box has its name before Place marks a
        // cell with it.
        boxes.Place(file, Item("boxes", i, "pos"), b.id, b.pos, boxes.Add(Item("boxes", i)));
    }
    if (c.woods) {
        // A grid of its own, so a crate may lie over a box but not over another crate.
        Occupancy crates(c);
        for (size_t i = 0; i < c.woods->size(); ++i) {
            const LevelWoodConfig& w = (*c.woods)[i];
            crates.Place(file, Item("woods", i, "pos"), w.id, w.pos, crates.Add(Item("woods", i)));
        }
    }

    // The longer side bounds walls whichever way they run: in a 13 by 14 level 14 passes and 15 is
    // refused.
    const int longest = std::max(c.width, c.height);
    for (size_t i = 0; i < c.walls.size(); ++i)
        if (c.walls[i].width > longest)
            Fail(file, Item("walls", i, "width"), "longer than the level");
}

}  // namespace LevelLimits

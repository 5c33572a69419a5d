/*
 * Turns a text drawing of a level into a LevelConfig whose board is surrounded by a one-cell
 * frame. BuildSketch reads the rows into the map and gathers the cells of each letter, and boxes,
 * doors and links are then resolved from those cells and the finished size. The frame walls come
 * last, because they are cut around the exits already in the config. Drawing coordinates are board
 * cells, while everything stored in the config is shifted by one for the frame.
 */
#include "levelgen/LevelSketch.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "game/model/ShapeCatalog.h"

// The level's width and height must be set already, as the top and right edges are placed from
// them. On a level 8 high, first = 2 on the Up edge gives {3, 7}.
Vec2i DoorPos(const LevelConfig& level, LevelDirection edge, int first) {
    switch (edge) {
        case LevelDirection::Up:
            return {first + 1, level.height - 1};
        case LevelDirection::Down:
            return {first + 1, 0};
        case LevelDirection::Left:
            return {0, first + 1};
        case LevelDirection::Right:
            return {level.width - 1, first + 1};
    }
    return {};
}

void AddFrameWalls(LevelConfig& level) {
    level.walls.clear();
    const int w = level.width, h = level.height;
    // Framed cells along each edge that a door band takes.
    auto open = [&](LevelDirection edge, int along) {
        for (const LevelExitConfig& e : level.exits) {
            // A MoveDoor2 exit opens no gap, so the wall runs on behind it.
            if (e.direction != edge || e.propType == LevelExitProp::MoveDoor2) continue;
            bool horizontal = edge == LevelDirection::Up || edge == LevelDirection::Down;
            int start = horizontal ? e.pos.x : e.pos.y;
            if (along >= start && along < start + e.width) return true;
        }
        return false;
    };
    // Joins neighbouring closed cells into one piece and skips the open ones. With length 6 and a
    // door over framed cells 3 and 4, the pieces start at 1 and 5, each 2 long. Corners lie
    // outside 1..length and are added separately below.
    auto runs = [&](LevelDirection edge, WallType type, int length, auto posOf) {
        for (int a = 1; a <= length;) {
            if (open(edge, a)) {
                ++a;
                continue;
            }
            int b = a;
            while (b + 1 <= length && !open(edge, b + 1)) ++b;
            level.walls.push_back({type, posOf(a), b - a + 1});
            a = b + 1;
        }
    };
    runs(LevelDirection::Up, WallType::HorizontalTop, w - 2, [&](int a) {
        return Vec2i{a, h - 1};
    });
    runs(LevelDirection::Down, WallType::HorizontalBottom, w - 2, [&](int a) {
        return Vec2i{a, 0};
    });
    runs(LevelDirection::Left, WallType::VerticalLeft, h - 2, [&](int a) { return Vec2i{0, a}; });
    runs(LevelDirection::Right, WallType::VerticalRight, h - 2, [&](int a) {
        return Vec2i{w - 1, a};
    });
    level.walls.push_back({WallType::TopLeft, {0, h - 1}, 1});
    level.walls.push_back({WallType::TopRight, {w - 1, h - 1}, 1});
    level.walls.push_back({WallType::BottomLeft, {0, 0}, 1});
    level.walls.push_back({WallType::BottomRight, {w - 1, 0}, 1});
}

LevelConfig BuildSketch(const LevelSketch& s) {
    if (s.rows.empty()) throw std::invalid_argument("sketch without rows");
    const int cols = static_cast<int>(s.rows.front().size());
    const int rows = static_cast<int>(s.rows.size());
    LevelConfig c;
    c.width = cols + 2;
    c.height = rows + 2;
    c.time = s.time;
    c.map.assign(c.width, std::vector<int>(c.height, 0));
    std::map<char, std::vector<Vec2i>> cells;
    for (int r = 0; r < rows; ++r) {
        if (static_cast<int>(s.rows[r].size()) != cols)
            throw std::invalid_argument("sketch rows differ in length");
        for (int x = 0; x < cols; ++x) {
            char ch = s.rows[r][x];
            // Rows are drawn from the top but y grows upwards, so of 5 rows the first gets y = 4.
            Vec2i cell{x, rows - 1 - r};
            // Letters and '.' both become 1, since a box stands on a free cell; '3' becomes 103.
            int code = ch == '#' ? 0 : ch >= '0' && ch <= '9' ? 100 + (ch - '0') : 1;
            c.map[cell.x + 1][cell.y + 1] = code;
            if (std::isalpha(static_cast<unsigned char>(ch))) cells[ch].push_back(cell);
        }
    }
    std::map<char, Vec2i> anchors;
    for (const SketchBox& b : s.boxes) {
        auto it = cells.find(b.letter);
        if (it == cells.end())
            throw std::invalid_argument(std::string("no cells for box ") + b.letter);
        int id = ShapeCatalog::Get().Match(it->second);
        if (!id) throw std::invalid_argument(std::string("box ") + b.letter + " has no shape");
        Vec2i m = it->second.front();
        // The anchor is the lower left corner of the bounding box, which need not be a cell of the
        // shape: (1,0), (0,1), (1,1) give (0,0), stored as {1, 1}.
        for (Vec2i p : it->second) m = {std::min(m.x, p.x), std::min(m.y, p.y)};
        anchors[b.letter] = m;
        c.boxes.push_back({id, b.color, m + Vec2i{1, 1}, b.kind, b.values});
    }
    // Catches letters drawn but never listed, which would otherwise leave plain free cells and no
    // box.
    for (const auto& [letter, list] : cells)
        if (!anchors.count(letter))
            throw std::invalid_argument(std::string("box ") + letter + " has no legend entry");
    for (const SketchDoor& d : s.doors)
        c.exits.push_back(
            {d.edge, DoorPos(c, d.edge, d.first), d.color, d.width, d.kind, d.value, {}});
    for (const SketchLink& l : s.links) {
        bool done = false;
        for (Vec2i a : cells.at(l.from)) {
            for (LevelDirection dir : {LevelDirection::Up, LevelDirection::Down,
                                       LevelDirection::Left, LevelDirection::Right}) {
                Vec2i n = a + DirectionStep(dir);
                const auto& to = cells.at(l.to);
                // Only the first touching pair is stored, however long the shared side is; the
                // direction points from the first box to the second.
                if (!done && std::find(to.begin(), to.end(), n) != to.end()) {
                    c.links.push_back({a + Vec2i{1, 1}, dir, l.unlockCount});
                    done = true;
                }
            }
        }
        if (!done) throw std::invalid_argument("linked boxes do not touch");
    }
    AddFrameWalls(c);
    return c;
}

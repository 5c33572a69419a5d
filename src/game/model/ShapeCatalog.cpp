#include "game/model/ShapeCatalog.h"

#include <algorithm>

namespace {

// Rows are drawn top first so the table reads like the shapes look.
struct ShapeArt {
    const char* rows[5];
};

// Every polyomino of up to four cells in each orientation, then three
// five-cell shapes; any cell removed leaves pieces of four cells or fewer,
// so the catalogue is closed under the missile's rule.
constexpr ShapeArt kArt[ShapeCatalog::kShapeCount] = {
    {{"#"}},                      // 1 single
    {{"##"}},                     // 2 domino, lying
    {{"#", "#"}},                 // 3 domino, standing
    {{"###"}},                    // 4 three in a row
    {{"#", "#", "#"}},            // 5 three in a column
    {{"#.", "##"}},               // 6 corners of three
    {{".#", "##"}},               // 7
    {{"##", "#."}},               // 8
    {{"##", ".#"}},               // 9
    {{"##", "##"}},               // 10 square
    {{"####"}},                   // 11 four in a row
    {{"#", "#", "#", "#"}},       // 12 four in a column
    {{"###", ".#."}},             // 13 tees
    {{".#.", "###"}},             // 14
    {{"#.", "##", "#."}},         // 15
    {{".#", "##", ".#"}},         // 16
    {{".##", "##."}},             // 17 esses
    {{"#.", "##", ".#"}},         // 18
    {{"##.", ".##"}},             // 19 zeds
    {{".#", "##", "#."}},         // 20
    {{"#.", "#.", "##"}},         // 21 ells
    {{"###", "#.."}},             // 22
    {{"##", ".#", ".#"}},         // 23
    {{"..#", "###"}},             // 24
    {{".#", ".#", "##"}},         // 25 jays
    {{"#..", "###"}},             // 26
    {{"##", "#.", "#."}},         // 27
    {{"###", "..#"}},             // 28
    {{"#####"}},                  // 29 five in a row
    {{"#", "#", "#", "#", "#"}},  // 30 five in a column
    {{".#.", "###", ".#."}},      // 31 cross
};

std::vector<Vec2i> CellsOf(const ShapeArt& art) {
    int rows = 0;
    while (rows < 5 && art.rows[rows]) ++rows;
    std::vector<Vec2i> cells;
    for (int r = 0; r < rows; ++r)
        for (int x = 0; art.rows[r][x]; ++x)
            if (art.rows[r][x] == '#') cells.push_back({x, rows - 1 - r});
    std::sort(cells.begin(), cells.end(),
              [](Vec2i a, Vec2i b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return cells;
}

Vec2i MinCorner(const std::vector<Vec2i>& cells) {
    Vec2i m = cells.front();
    for (Vec2i c : cells) m = {std::min(m.x, c.x), std::min(m.y, c.y)};
    return m;
}

// Four-connected groups of cells, each in the order its cells were given.
std::vector<std::vector<Vec2i>> Groups(const std::vector<Vec2i>& cells) {
    std::vector<std::vector<Vec2i>> groups;
    std::vector<bool> taken(cells.size(), false);
    for (size_t s = 0; s < cells.size(); ++s) {
        if (taken[s]) continue;
        std::vector<size_t> members{s};
        taken[s] = true;
        for (size_t k = 0; k < members.size(); ++k)
            for (size_t o = 0; o < cells.size(); ++o) {
                Vec2i d = cells[o] - cells[members[k]];
                if (!taken[o] && std::abs(d.x) + std::abs(d.y) == 1) {
                    taken[o] = true;
                    members.push_back(o);
                }
            }
        std::sort(members.begin(), members.end());
        std::vector<Vec2i> g;
        for (size_t m : members) g.push_back(cells[m]);
        groups.push_back(std::move(g));
    }
    return groups;
}

}  // namespace

Vec2i ShapeSize(std::span<const Vec2i> offsets) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (Vec2i o : offsets) {
        minX = std::min(minX, o.x);
        maxX = std::max(maxX, o.x);
        minY = std::min(minY, o.y);
        maxY = std::max(maxY, o.y);
    }
    return {maxX - minX + 1, maxY - minY + 1};
}

const ShapeCatalog& ShapeCatalog::Get() {
    static const ShapeCatalog catalog;
    return catalog;
}

ShapeCatalog::ShapeCatalog() {
    for (int i = 0; i < kShapeCount; ++i) {
        BoxShape s;
        s.id = i + 1;
        std::vector<Vec2i> cells = CellsOf(kArt[i]);
        for (Vec2i c : cells) s.cells.push_back({c, {}});
        s.size = ShapeSize(cells);
        shapes_.push_back(std::move(s));
    }
    for (BoxShape& s : shapes_) {
        for (size_t hit = 0; hit < s.cells.size(); ++hit) {
            std::vector<Vec2i> rest;
            for (size_t k = 0; k < s.cells.size(); ++k)
                if (k != hit) rest.push_back(s.cells[k].pos);
            if (rest.empty()) continue;
            for (std::vector<Vec2i>& g : Groups(rest)) {
                BombPiece p;
                p.pos = MinCorner(g);
                p.id = Match(g);
                s.cells[hit].pieces.push_back(std::move(p));
            }
        }
    }
}

const BoxShape* ShapeCatalog::Find(int id) const {
    return id >= 1 && id <= static_cast<int>(shapes_.size()) ? &shapes_[id - 1] : nullptr;
}

int ShapeCatalog::Match(std::vector<Vec2i> cells) const {
    if (cells.empty()) return 0;
    Vec2i m = MinCorner(cells);
    for (Vec2i& c : cells) c = c - m;
    std::sort(cells.begin(), cells.end());
    for (const BoxShape& s : shapes_) {
        if (s.cells.size() != cells.size()) continue;
        std::vector<Vec2i> own;
        for (const BoxOffset& o : s.cells) own.push_back(o.pos);
        std::sort(own.begin(), own.end());
        if (own == cells) return s.id;
    }
    return 0;
}

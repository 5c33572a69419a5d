/*
 * Turns a LevelConfig into JSON text and puts that text on disk. WriteLevel appends to one string
 * stream in a fixed key order; List handles the braces, commas and line breaks around records, so
 * the lambdas passed to it write only a record's fields. WriteLevelFile starts from the finished
 * text and touches the target only with its last step.
 */
#include "levelgen/LevelWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

void Ints(std::ostringstream& out, const auto& values) {
    out << '[';
    bool first = true;
    for (auto v : values) {
        if (!first) out << ", ";
        first = false;
        // The cast makes enum and byte-sized values print as numbers; a char type would otherwise
        // go out as a character.
        out << static_cast<int>(v);
    }
    out << ']';
}

void Pos(std::ostringstream& out, Vec2i p) {
    out << "\"pos\": [" << p.x << ", " << p.y << ']';
}

// Writes `items` as a JSON list with one record per line, each by `record`.
template <class T, class F>
void List(std::ostringstream& out, const char* key, const std::vector<T>& items, F record,
          bool last = false) {
    out << "  \"" << key << "\": [";
    for (size_t i = 0; i < items.size(); ++i) {
        out << (i ? ",\n    " : "\n    ") << '{';
        record(items[i]);
        out << '}';
    }
    // An empty list closes on its own line as "[]". The last member of the object must drop its
    // comma, since JSON allows none before the closing brace.
    out << (items.empty() ? "]" : "\n  ]") << (last ? "\n" : ",\n");
}

}  // namespace

std::string WriteLevel(const LevelConfig& c) {
    std::ostringstream out;
    out << "{\n";
    out << "  \"width\": " << c.width << ",\n";
    out << "  \"height\": " << c.height << ",\n";
    out << "  \"time\": " << c.time << ",\n";
    out << "  \"map\": [";
    for (size_t x = 0; x < c.map.size(); ++x) {
        out << (x ? ",\n    " : "\n    ");
        Ints(out, c.map[x]);
    }
    out << "\n  ],\n";
    List(out, "exits", c.exits, [&](const LevelExitConfig& e) {
        out << "\"direction\": " << static_cast<int>(e.direction) << ", ";
        Pos(out, e.pos);
        out << ", \"color\": " << static_cast<int>(e.color) << ", \"width\": " << e.width
            << ", \"propType\": " << static_cast<int>(e.propType)
            << ", \"propValue\": " << e.propValue << ", \"changeColors\": ";
        Ints(out, e.changeColors);
    });
    List(out, "boxes", c.boxes, [&](const LevelBoxConfig& b) {
        out << "\"id\": " << b.id << ", \"color\": " << static_cast<int>(b.color) << ", ";
        Pos(out, b.pos);
        out << ", \"propType\": " << static_cast<int>(b.propType) << ", \"propValue\": ";
        Ints(out, b.propValue);
    });
    List(out, "links", c.links, [&](const LevelLinkConfig& l) {
        Pos(out, l.pos);
        out << ", \"direction\": " << static_cast<int>(l.direction)
            << ", \"unlockCount\": " << l.unlockCount;
    });
    // "woods" is written only when the optional is set, so walls becomes the final member without
    // it. A set but empty list still gives "woods": [].
    const bool hasWoods = c.woods.has_value();
    List(
        out, "walls", c.walls,
        [&](const LevelWallConfig& w) {
            out << "\"type\": " << static_cast<int>(w.type) << ", ";
            Pos(out, w.pos);
            out << ", \"width\": " << w.width;
        },
        !hasWoods);
    if (hasWoods)
        List(
            out, "woods", *c.woods,
            [&](const LevelWoodConfig& w) {
                out << "\"id\": " << w.id << ", ";
                Pos(out, w.pos);
                out << ", \"unlockCount\": " << w.unlockCount << ", \"type\": " << w.type;
            },
            true);
    out << "}\n";
    return out.str();
}

void WriteLevelFile(const LevelConfig& level, const std::string& path) {
    const std::string text = WriteLevel(level);
    const std::string temp = path + ".tmp";
    {
        // Binary mode keeps "\n" from turning into "\r\n" on Windows. The inner scope closes the
        // stream before the rename, which Windows can refuse for an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error(path + ": cannot be written");
        out << text;
        // Flushing here brings a full disk to light while the old level is still in place.
        if (!out.flush()) throw std::runtime_error(path + ": cannot be written");
    }
    std::filesystem::rename(temp, path);
}

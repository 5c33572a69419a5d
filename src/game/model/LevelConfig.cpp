/*
 * Turns level text into a LevelConfig, or throws at the first fault. LoadLevelFile reads the bytes
 * and hands them to ParseLevel, which bounds the text, parses it, reads the sizes and the map,
 * then walks the lists of doors, boxes, links, walls and crates. The Read functions check one
 * record at a time through a shared Reader and append it to the config. They lean on width and
 * height being checked first. Rules that need the map and several records together are left to
 * LevelLimits::CheckLevel at the end.
 */
#include "game/model/LevelConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/model/BoxKindTable.h"
#include "game/model/ExitChangeSize.h"
#include "game/model/LevelLimits.h"
#include "game/model/ShapeCatalog.h"

namespace {

using nlohmann::json;

// Walks the document keeping the path of the current field for messages.
class Reader {
  public:
    // Keeps a reference and no copy, so the file name must outlive the reader.
    explicit Reader(const std::string& file) : file_(file) {}

    // Does not return, so callers go on without an else: after a failed check the code below it
    // can rely on the condition.
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw LevelFormatError(file_ + ": " + field + ": " + what);
    }

    // A missing int reads as 0; a present one must be an integer.
    int Int(const json& obj, const char* key, const std::string& path) const {
        // An explicit null counts as missing. Callers for which 0 is wrong must refuse it
        // themselves, as ReadExit does for width.
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) return 0;
        if (!it->is_number_integer()) Fail(path + "." + key, "must be an integer");
        // The range is tested on the JSON number, before get<int> narrows it without a check.
        if (!LevelLimits::FitsInt(*it)) Fail(path + "." + key, "does not fit a 32-bit integer");
        return it->get<int>();
    }

    // An int that must lie in lo..hi.
    int Ranged(const json& obj, const char* key, const std::string& path, int lo, int hi,
               const char* what) const {
        int v = Int(obj, key, path);
        if (v < lo || v > hi) Fail(path + "." + key, what);
        return v;
    }

    // Returns a reference into the document, or to one shared empty array when an optional list is
    // missing or null, so the document must stay alive while the list is walked.
    const json& List(const json& obj, const char* key, const std::string& path,
                     bool required) const {
        static const json kEmpty = json::array();
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) {
            if (required) Fail(path + key, "missing list");
            return kEmpty;
        }
        if (!it->is_array()) Fail(path + key, "must be a list");
        return *it;
    }

    // A missing or null list gives an empty vector and no error; the callers that need a certain
    // length test for it.
    std::vector<int> Ints(const json& obj, const char* key, const std::string& path) const {
        std::vector<int> out;
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) return out;
        if (!it->is_array()) Fail(path + "." + key, "must be a list of integers");
        for (const json& v : *it) {
            if (!v.is_number_integer()) Fail(path + "." + key, "must be a list of integers");
            if (!LevelLimits::FitsInt(v)) Fail(path + "." + key, "does not fit a 32-bit integer");
            out.push_back(v.get<int>());
        }
        return out;
    }

    // A position has no default: a missing one arrives here as an empty vector and fails the size
    // test.
    Vec2i Pos(const json& obj, const std::string& path) const {
        std::vector<int> p = Ints(obj, "pos", path);
        if (p.size() != 2) Fail(path + ".pos", "must hold two integers");
        return {p[0], p[1]};
    }

    const json& Object(const json& v, const std::string& path) const {
        if (!v.is_object()) Fail(path, "must be an object");
        return v;
    }

  private:
    const std::string& file_;
};

std::string Item(const char* list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// The frame is one cell wide on each side: with width 5, x may be 1 to 3 here, while InsideFrame
// takes 0 to 4.
bool InsideBoard(const LevelConfig& c, Vec2i framed) {
    return framed.x >= 1 && framed.x <= c.width - 2 && framed.y >= 1 && framed.y <= c.height - 2;
}

bool InsideFrame(const LevelConfig& c, Vec2i framed) {
    return framed.x >= 0 && framed.x < c.width && framed.y >= 0 && framed.y < c.height;
}

// Needs width and height already bounded, since it sizes the map by them. Afterwards map[x][y] can
// be indexed for the whole frame.
void ReadMap(const Reader& r, const json& doc, LevelConfig& c) {
    const json& map = r.List(doc, "map", "", true);
    // Too few columns is a fault, but extra ones are ignored: with width 5 a list of six columns
    // passes and the sixth is not read. Rows work the same way.
    if (static_cast<int>(map.size()) < c.width)
        r.Fail("map", "has " + std::to_string(map.size()) + " columns, width is " +
                          std::to_string(c.width));
    c.map.resize(c.width);
    for (int x = 0; x < c.width; ++x) {
        const json& col = map[x];
        std::string path = Item("map", x);
        if (!col.is_array()) r.Fail(path, "must be a list");
        if (static_cast<int>(col.size()) < c.height)
            r.Fail(path, "has " + std::to_string(col.size()) + " rows, height is " +
                             std::to_string(c.height));
        for (int y = 0; y < c.height; ++y) {
            if (!col[y].is_number_integer()) r.Fail(path, "must hold integers");
            if (!LevelLimits::FitsInt(col[y])) r.Fail(path, "does not fit a 32-bit integer");
            c.map[x].push_back(col[y].get<int>());
        }
    }
}

void ReadExit(const Reader& r, const json& e, const std::string& path, LevelConfig& c) {
    LevelExitConfig x;
    x.direction = LevelDirection(r.Ranged(e, "direction", path, 0, 3, "must be 0 to 3"));
    x.pos = r.Pos(e, path);
    x.color = static_cast<GameColor>(r.Int(e, "color", path));
    x.width = r.Int(e, "width", path);
    x.propType =
        LevelExitProp(r.Ranged(e, "propType", path, 0, kExitKindCount - 1, "unknown door kind"));
    x.propValue = r.Int(e, "propValue", path);
    for (int v : r.Ints(e, "changeColors", path)) x.changeColors.push_back(GameColor(v));

    if (x.propType == LevelExitProp::MoveDoor2) {
        // A barrier is placed onto the doors it stands on; it needs no band of its own.
        if (!InsideFrame(c, x.pos)) r.Fail(path + ".pos", "lies outside the level");
    } else {
        if (x.width < 1) r.Fail(path + ".width", "must be at least 1");
        bool horizontal = x.direction == LevelDirection::Up || x.direction == LevelDirection::Down;
        int edge = x.direction == LevelDirection::Up     ? c.height - 1
                   : x.direction == LevelDirection::Down ? 0
                   : x.direction == LevelDirection::Left ? 0
                                                         : c.width - 1;
        int across = horizontal ? x.pos.y : x.pos.x;
        int along = horizontal ? x.pos.x : x.pos.y;
        int inner = horizontal ? c.width - 2 : c.height - 2;
        if (across != edge) r.Fail(path + ".pos", "is not on the door's edge");
        // The band may cover inner cells only, not the corners. With width 7, inner is 5: a door
        // at x 4 with width 2 ends at 4 + 2 - 1 = 5 and fits, with width 3 it ends at 6 and fails.
        // The sum is 64-bit because the file may hold a width near the int limit.
        if (along < 1 || int64_t{along} + x.width - 1 > inner)
            r.Fail(path + ".pos", "band runs off its edge");
    }
    bool needsColors =
        x.propType == LevelExitProp::ColorChange || x.propType == LevelExitProp::SizeColorChange;
    if (needsColors && x.changeColors.size() < 2)
        r.Fail(path + ".changeColors",
               std::string("needs two colours for kind ") + ExitKindName(x.propType));
    bool sizeKind =
        x.propType == LevelExitProp::SizeChange || x.propType == LevelExitProp::SizeColorChange;
    // With a door 3 wide, narrow widths 1 and 2 pass. A door 1 wide cannot be of a size kind, as
    // no value is both at least 1 and below 1.
    if (sizeKind) {
        // A narrow band of 0 cells passes nothing; one as wide as the door never narrows.
        int narrow = SizeBandValue::Of(x.propValue).minSize;
        if (narrow < 1 || narrow >= x.width)
            r.Fail(path + ".propValue", "narrow width " + std::to_string(narrow) +
                                            " must be at least 1 and below the door's width " +
                                            std::to_string(x.width));
    }
    c.exits.push_back(std::move(x));
}

// The shape's cells are offsets from pos, so the test is made per cell: pos itself may be inside
// while an arm of the shape reaches into the frame.
void CheckShapeOnBoard(const Reader& r, const LevelConfig& c, int id, Vec2i pos,
                       const std::string& path) {
    const BoxShape* shape = ShapeCatalog::Get().Find(id);
    if (!shape) r.Fail(path + ".id", "unknown shape " + std::to_string(id));
    for (const BoxOffset& o : shape->cells)
        if (!InsideBoard(c, pos + o.pos)) r.Fail(path + ".pos", "shape lies off the board");
}

void ReadBox(const Reader& r, const json& b, const std::string& path, LevelConfig& c) {
    LevelBoxConfig x;
    x.id = r.Int(b, "id", path);
    x.color = static_cast<GameColor>(r.Int(b, "color", path));
    x.pos = r.Pos(b, path);
    x.propType =
        LevelBoxProp(r.Ranged(b, "propType", path, 0, kBoxKindCount - 1, "unknown box kind"));
    x.propValue = r.Ints(b, "propValue", path);
    CheckShapeOnBoard(r, c, x.id, x.pos, path);
    // This is a lower bound for the kind. Surplus values are kept in the record, up to the limit
    // CheckLevel sets.
    size_t need = BoxKindTable::ValuesNeeded(x.propType);
    if (x.propValue.size() < need)
        r.Fail(path + ".propValue", "kind " + std::string(BoxKindName(x.propType)) + " reads " +
                                        std::to_string(need) + " values, found " +
                                        std::to_string(x.propValue.size()));
    c.boxes.push_back(std::move(x));
}

void ReadLink(const Reader& r, const json& l, const std::string& path, LevelConfig& c) {
    LevelLinkConfig x;
    x.pos = r.Pos(l, path);
    x.direction = LevelDirection(r.Ranged(l, "direction", path, 0, 3, "must be 0 to 3"));
    x.unlockCount = r.Int(l, "unlockCount", path);
    if (x.unlockCount < 0) r.Fail(path + ".unlockCount", "must not be negative");
    if (!InsideBoard(c, x.pos)) r.Fail(path + ".pos", "lies off the board");
    c.links.push_back(x);
}

void ReadWall(const Reader& r, const json& w, const std::string& path, LevelConfig& c) {
    LevelWallConfig x;
    // The types start at 1, so a wall without a type reads as 0 and is refused.
    x.type = WallType(r.Ranged(w, "type", path, 1, 12, "unknown wall type"));
    x.pos = r.Pos(w, path);
    // A width of 0 is accepted. The upper bound depends on the level's size and is checked in
    // CheckLevel.
    x.width = r.Int(w, "width", path);
    if (x.width < 0) r.Fail(path + ".width", "must not be negative");
    c.walls.push_back(x);
}

void ReadWood(const Reader& r, const json& w, const std::string& path, LevelConfig& c) {
    LevelWoodConfig x;
    x.id = r.Int(w, "id", path);
    x.pos = r.Pos(w, path);
    x.unlockCount = r.Int(w, "unlockCount", path);
    // A crate without a type reads as 0, the static crate.
    x.type = r.Ranged(w, "type", path, 0, 1, "must be 0 or 1");
    CheckShapeOnBoard(r, c, x.id, x.pos, path);
    // The optional list must exist by now; ParseLevel creates it before walking the crates.
    c.woods->push_back(x);
}

}  // namespace

LevelConfig ParseLevel(std::string_view text, const std::string& fileName) {
    Reader r(fileName);
    // The size is tested before parsing, so an oversized text costs no parse.
    LevelLimits::CheckText(text, fileName);
    // The last argument turns parser exceptions off. Bad JSON comes back as a discarded value and
    // is reported as a LevelFormatError like the other faults.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) r.Fail("(document)", "not valid JSON");
    r.Object(doc, "(document)");

    LevelConfig c;
    c.width = r.Int(doc, "width", "");
    c.height = r.Int(doc, "height", "");
    c.time = r.Int(doc, "time", "");
    // The frame takes two cells of each side, so 3 is the least that leaves one inner cell.
    if (c.width < 3) r.Fail("width", "must be at least 3");
    if (c.height < 3) r.Fail("height", "must be at least 3");
    if (c.width > LevelLimits::kMaxSide) r.Fail("width", "board larger than 64 cells");
    if (c.height > LevelLimits::kMaxSide) r.Fail("height", "board larger than 64 cells");
    ReadMap(r, doc, c);

    // The length is checked before the first record is read. Paths count from 0, so the fourth box
    // is reported as "boxes[3]".
    auto each = [&](const char* key, bool required, auto read) {
        const json& list = r.List(doc, key, "", required);
        LevelLimits::CheckListLength(key, list.size(), fileName);
        for (size_t i = 0; i < list.size(); ++i) {
            std::string path = Item(key, i);
            read(r, r.Object(list[i], path), path, c);
        }
    };
    each("exits", true, ReadExit);
    each("boxes", true, ReadBox);
    each("links", true, ReadLink);
    each("walls", true, ReadWall);
    // Keeps a level without crates apart from one with an empty list: a missing or null field
    // leaves the optional unset, an empty list sets it.
    if (doc.contains("woods") && !doc["woods"].is_null()) {
        c.woods.emplace();
        each("woods", false, ReadWood);
    }
    // Has to come last, as it compares the finished records with the map and with each other.
    LevelLimits::CheckLevel(c, fileName);
    return c;
}

// The path doubles as the file name in messages. Binary mode keeps the bytes as stored, so the
// size limit counts the file's own bytes. An empty file opens normally and then fails as invalid
// JSON.
LevelConfig LoadLevelFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelFormatError(path + ": (file): cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevel(text.str(), path);
}

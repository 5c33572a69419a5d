/*
 * Finds an SVG's size by scanning the text of its first svg tag, without an XML parser.
 * SvgNaturalSize cuts out the tag, Attribute finds quoted values in it and PixelLength turns width
 * and height into numbers. The viewBox is read only when both are missing or empty.
 */
#include "engine/assets/SvgSize.h"

#include <cstdlib>
#include <string>

namespace eng {

namespace {
// The value of attribute `name` inside the tag text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Whitespace must come before the name, so "width" does not match inside "stroke-width";
        // the search then moves on past it.
        bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                                    tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (!wordStart || p >= tag.size() || tag[p] != '=') {
            at += name.size();
            continue;
        }
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return {};
        size_t end = tag.find(tag[p], p + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(p + 1, end - p - 1);
    }
    return {};
}

// A length the rasteriser reads as pixels: a number alone or with "px".
std::optional<float> PixelLength(std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return std::nullopt;
    // The unit is what strtof left unread: "24px" leaves "px" and passes, "100%" leaves "%" and
    // gives nullopt.
    std::string_view unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    if (!(v > 0)) return std::nullopt;
    return v;
}
}  // namespace

std::optional<Vec2> SvgNaturalSize(std::string_view svg) {
    size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    // Keeps the whitespace after the tag name, which Attribute needs in front of the first
    // attribute.
    std::string_view tag = svg.substr(open + 4, close - open - 4);

    std::string_view w = Attribute(tag, "width"), h = Attribute(tag, "height");
    if (!w.empty() || !h.empty()) {
        auto pw = PixelLength(w), ph = PixelLength(h);
        if (pw && ph) return Vec2{*pw, *ph};
        return std::nullopt;  // other units: the rasteriser knows them
    }
    std::string box(Attribute(tag, "viewBox"));
    float v[4];
    const char* p = box.c_str();
    // The last two of the four numbers are the size: "0 0 24 12" gives 24 x 12, and fewer than
    // four give nullopt.
    for (float& x : v) {
        char* end = nullptr;
        x = std::strtof(p, &end);
        if (end == p) return std::nullopt;
        p = end;
        while (*p == ' ' || *p == ',') ++p;
    }
    if (!(v[2] > 0 && v[3] > 0)) return std::nullopt;
    return Vec2{v[2], v[3]};
}

}  // namespace eng

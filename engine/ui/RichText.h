#pragma once
// The markup UI texts use: <color=#RRGGBB> or <color=#RRGGBBAA>, <size=N>
// and <b>, each closed by its end tag, nested freely. A tag that is not one
// of these (or is malformed) stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct TextSpan {
    std::string text;
    bool hasColor = false;
    Color color;
    int size = 0;  // 0: the text's own size
    bool bold = false;
    bool operator==(const TextSpan&) const = default;
};

std::vector<TextSpan> ParseRichText(std::string_view markup);

// Code points of UTF-8 text; a broken sequence reads as U+FFFD.
char32_t NextCodepoint(std::string_view s, size_t& i);

}  // namespace eng

/*
 * Splits markup into styled spans and decodes UTF-8. ParseRichText goes through the markup once,
 * gathering plain characters in pending and keeping a list of the open tags; whenever that list is
 * about to change, flush turns the gathered text into a span with the style in force until then.
 * NextCodepoint stands apart from it and moves the caller's index forward one character per call.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdlib>

namespace eng {

namespace {

bool ParseHexColor(std::string_view v, Color& out) {
    if ((v.size() != 7 && v.size() != 9) || v[0] != '#') return false;
    uint32_t x = 0;
    auto [p, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), x, 16);
    // The digits must run to the very end, so "#12345G" is refused although its first five would
    // parse.
    if (ec != std::errc() || p != v.data() + v.size()) return false;
    out = Color::FromHex(x, v.size() == 9);
    return true;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view s) {
    struct Tag {
        char kind;  // 'c' colour, 's' size, 'b' bold
        Color color;
        int size;
    };
    std::vector<TextSpan> spans;
    std::vector<Tag> open;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        TextSpan span;
        // Runs from the outermost tag to the innermost, so an inner colour or size replaces an
        // outer one.
        for (const Tag& t : open) {
            if (t.kind == 'c') span.hasColor = true, span.color = t.color;
            if (t.kind == 's') span.size = t.size;
            if (t.kind == 'b') span.bold = true;
        }
        span.text = std::move(pending);
        // A moved-from string has no promised content, so it is emptied explicitly.
        pending.clear();
        // Joins neighbours of equal style: "a<b></b>b" gives one span "ab".
        if (!spans.empty() && spans.back().hasColor == span.hasColor &&
            spans.back().color == span.color && spans.back().size == span.size &&
            spans.back().bold == span.bold)
            spans.back().text += span.text;
        else
            spans.push_back(std::move(span));
    };
    auto close = [&](char kind) {
        // The innermost open tag of that kind closes; a stray end tag is text.
        for (size_t k = open.size(); k-- > 0;) {
            if (open[k].kind != kind) continue;
            flush();
            // Takes out just this tag, so ends may cross: in "<b><size=20>x</b>y" the y is no
            // longer bold but keeps size 20.
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
            return true;
        }
        return false;
    };
    auto push = [&](Tag t) {
        flush();
        open.push_back(t);
        return true;
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t end = s.find('>', i);
            if (end != std::string_view::npos) {
                std::string_view tag = s.substr(i + 1, end - i - 1);
                bool taken = false;
                Color c;
                int n = 0;
                if (tag == "b") {
                    taken = push({'b', {}, 0});
                } else if (tag.rfind("color=", 0) == 0 && ParseHexColor(tag.substr(6), c)) {
                    taken = push({'c', c, 0});
                } else if (tag.rfind("size=", 0) == 0) {
                    std::string_view v = tag.substr(5);
                    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                    // Takes whole numbers from 1 to 512 with nothing after them; "<size=12px>"
                    // stays as text.
                    if (ec == std::errc() && p == v.data() + v.size() && n > 0 && n <= 512)
                        taken = push({'s', {}, n});
                } else if (tag == "/b") {
                    taken = close('b');
                } else if (tag == "/color") {
                    taken = close('c');
                } else if (tag == "/size") {
                    taken = close('s');
                }
                if (taken) {
                    i = end + 1;
                    continue;
                }
            }
        }
        // A tag not taken gives up only its '<' here and scanning resumes right behind it, so in
        // "<a<b>" the <b> still counts.
        pending += s[i++];
    }
    flush();
    return spans;
}

// i must be inside s. Every path moves it forward by at least one byte, so a loop over the text
// ends.
char32_t NextCodepoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    // The last byte needed must exist: a three-byte lead at 0 in a two-byte string gives 0 + 2 >=
    // 2 and reads as U+FFFD. Only the lead is skipped, and the bytes after it are read again on
    // their own.
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return extra == 0 ? c : 0xFFFD;
    }
    // The mask keeps the lead's payload bits: 5, 4 or 3 of them for 1, 2 or 3 extra bytes. C3 A9
    // gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

}  // namespace eng

/*
 * Fills numbered holes in one pass from left to right; inserted arguments are not scanned again,
 * so braces inside them come out unchanged.
 */
#include "engine/core/StrFormat.h"

#include <cctype>

namespace eng::detail {

std::string FormatList(std::string_view fmt, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c == '{' && i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < fmt.size() && fmt[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            size_t j = i + 1;
            size_t index = 0;
            while (j < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[j])))
                index = index * 10 + (fmt[j++] - '0');
            // With "{12}" the digits give index 12 and j rests on the closing brace. "{}", "{x}"
            // or an index past the arguments emit just this brace, and the rest follows as plain
            // text.
            if (j > i + 1 && j < fmt.size() && fmt[j] == '}' && index < args.size()) {
                out += args[index];
                i = j;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace eng::detail

#pragma once
// "{0} of {1}"-style formatting: the game's texts number their holes.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

namespace detail {
template <class T>
std::string ToText(const T& v) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(v));
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else {
        std::ostringstream s;
        s << v;
        return s.str();
    }
}
std::string FormatList(std::string_view fmt, const std::vector<std::string>& args);
}  // namespace detail

// Replaces {N} with the N-th argument; "{{" and "}}" are literal braces.
// A hole without an argument is kept as written.
template <class... Args>
std::string StrFormat(std::string_view fmt, const Args&... args) {
    return detail::FormatList(fmt, {detail::ToText(args)...});
}

}  // namespace eng

#include "net/HttpText.h"

#include <algorithm>

std::string HttpText::JoinUrl(std::string_view base, std::string_view path) {
    std::string out;
    if (!path.empty() && path.front() == '/') {
        out = path;
    } else if (path.empty()) {
        out = base;
    } else {
        out.reserve(base.size() + 1 + path.size());
        out = base;
        if (!out.empty() && out.back() != '/') out += '/';
        out += path;
    }
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

namespace {
bool PassesUnchanged(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':
        case '(':
        case ')':
        case '*':
            return true;
        default:
            return false;
    }
}
}  // namespace

std::string HttpText::PercentEncode(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (PassesUnchanged(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

/*
 * Joins a base address and a path by three cases, then normalises the slashes of the result.
 */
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
        // "api" and "login" give "api/login", as do "api/" and "login"; an empty base adds no
        // slash.
        if (!out.empty() && out.back() != '/') out += '/';
        out += path;
    }
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

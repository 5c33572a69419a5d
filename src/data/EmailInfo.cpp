/*
 * Validates what a mail carries and converts its time between text and fields. ParseIsoDateTime
 * walks the text once from left to right: Number and Expect share one position and move it only on
 * success. GetDateTime prints the fields back without seconds or zone.
 */
#include "data/EmailInfo.h"

#include <cctype>
#include <cstdio>

std::string EmailInfo::GetDateTime() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", createTime.year, createTime.month,
                  createTime.day, createTime.hour, createTime.minute);
    return text;
}

// Both the id and a positive count are required: 3008 with count 1 passes, 3009 or a count of 0
// does not.
bool EmailInfo::IsValidReward(int rewardId, int rewardCount) {
    if (rewardCount <= 0) return false;
    return rewardId == 1000 || rewardId == 2000 || rewardId == 2001 ||
           (rewardId >= 3001 && rewardId <= 3008);
}

namespace {
// Reads exactly `digits` decimal digits at `pos`.
bool Number(std::string_view t, size_t& pos, int digits, int& out) {
    // Too short a text fails before any character is read, which keeps the index below in range.
    if (pos + static_cast<size_t>(digits) > t.size()) return false;
    out = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = t[pos + static_cast<size_t>(i)];
        // The cast matters because isdigit is undefined for negative char values, such as bytes of
        // UTF-8 text.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    pos += static_cast<size_t>(digits);
    return true;
}
bool Expect(std::string_view t, size_t& pos, char c) {
    if (pos >= t.size() || t[pos] != c) return false;
    ++pos;
    return true;
}
}  // namespace

std::optional<MyDateTime> EmailInfo::ParseIsoDateTime(std::string_view t) {
    MyDateTime d;
    size_t p = 0;
    if (!Number(t, p, 4, d.year) || !Expect(t, p, '-') || !Number(t, p, 2, d.month) ||
        !Expect(t, p, '-') || !Number(t, p, 2, d.day))
        return std::nullopt;
    // The time is optional, but a zone is accepted only after one: "2025-06-11Z" fails at the end
    // check.
    if (p < t.size() && (t[p] == 'T' || t[p] == ' ')) {
        ++p;
        if (!Number(t, p, 2, d.hour) || !Expect(t, p, ':') || !Number(t, p, 2, d.minute))
            return std::nullopt;
        // The comma operator steps over the colon before the seconds are read.
        if (p < t.size() && t[p] == ':' && (++p, !Number(t, p, 2, d.second))) return std::nullopt;
        if (p < t.size() && t[p] == '.') {
            ++p;
            const size_t start = p;
            while (p < t.size() && std::isdigit(static_cast<unsigned char>(t[p]))) ++p;
            if (p == start) return std::nullopt;
        }
        if (p < t.size() && t[p] == 'Z') {
            ++p;
        } else if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
            // The offset is checked for form and then dropped, so "14:05:00+08:00" keeps hour 14.
            int hh = 0, mm = 0;
            ++p;
            if (!Number(t, p, 2, hh)) return std::nullopt;
            if (p < t.size() && t[p] == ':') ++p;
            if (p < t.size() && !Number(t, p, 2, mm)) return std::nullopt;
        }
    }
    // Leftover characters make the whole text invalid.
    if (p != t.size()) return std::nullopt;
    // Second 60 is let through for leap seconds.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour > 23 || d.minute > 59 ||
        d.second > 60)
        return std::nullopt;
    return d;
}

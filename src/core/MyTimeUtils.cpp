/*
 * Converts between the clock's millisecond count and calendar fields, finds day, week and month
 * bounds, and formats dates and durations for display. Now, FromMs and GetMs are the base the
 * other time queries build on, so they share one scale. The duration formatters are independent of
 * the clock and work on plain integers, dropping the units too small for the chosen form.
 */
#include "core/MyTimeUtils.h"

#include <cstdio>

#include "core/MyLog.h"
#include "engine/core/StrFormat.h"

namespace {

// Measures from this month to the same day and time of the next and divides by a day; February
// 2024 gives 29. December has to step into January of the following year. The division is exact
// because the scale has no time zone, hence no 23-hour days.
int DaysInMonth(int year, int month) {
    MyDateTime first;
    first.year = year;
    first.month = month;
    MyDateTime next = first;
    next.month = month == 12 ? 1 : month + 1;
    next.year = month == 12 ? year + 1 : year;
    return static_cast<int>((eng::FromLocalDateTime(next) - eng::FromLocalDateTime(first)) /
                            MyTimeUtils::kDayMs);
}

std::string Pad2(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

int64_t MyTimeUtils::Now() {
    return eng::WallClock::NowMs();
}

MyDateTime MyTimeUtils::FromMs(int64_t ms) {
    return eng::ToLocalDateTime(ms);
}

int64_t MyTimeUtils::GetMs(const MyDateTime& t) {
    return eng::FromLocalDateTime(t);
}

std::optional<int64_t> MyTimeUtils::ParseDateTime(std::string_view text) {
    MyDateTime t;
    char tail = 0;
    const std::string s(text);
    // The extra %c catches trailing text: a seventh match, even a single space, makes the count
    // differ from 6. Fields need no leading zeros, so "2025-5-8 0:0:0" is accepted.
    const int n = std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour,
                              &t.minute, &t.second, &tail);
    // The month needs its own range check because the round trip below compares only day, hour,
    // minute and second.
    if (n != 6 || t.month < 1 || t.month > 12) return std::nullopt;
    // Out-of-range fields (the 30th of February) do not come back unchanged.
    const int64_t ms = GetMs(t);
    const MyDateTime back = FromMs(ms);
    if (back.day != t.day || back.hour != t.hour || back.minute != t.minute ||
        back.second != t.second)
        return std::nullopt;
    return ms;
}

bool MyTimeUtils::IsToday(int64_t ms) {
    return eng::LocalDayStartMs(ms) == eng::LocalDayStartMs(Now());
}

bool MyTimeUtils::IsSameDay(const MyDateTime& a, const MyDateTime& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

int64_t MyTimeUtils::GetTodayBegin() {
    return eng::LocalDayStartMs(Now());
}
// The last millisecond that still belongs to today, so compare with it inclusively.
int64_t MyTimeUtils::GetTodayEnd() {
    return GetTodayBegin() + kDayMs - 1;
}

MyDateTime MyTimeUtils::GetWeekBegin(int64_t ms) {
    return FromMs(eng::LocalWeekStartMs(ms));
}

int64_t MyTimeUtils::GetWeekBegin() {
    return GetMs(GetWeekBegin(Now()));
}
int64_t MyTimeUtils::GetWeekEnd() {
    return GetWeekBegin() + kWeekMs - 1;
}

bool MyTimeUtils::IsInWeek(int64_t weekBegin) {
    const int64_t now = Now();
    return weekBegin <= now && now <= weekBegin + kWeekMs;
}

int MyTimeUtils::GetMonth(int64_t ms) {
    return FromMs(ms).month;
}

std::string MyTimeUtils::ToDateString(int64_t ms) {
    const MyDateTime t = FromMs(ms);
    return std::to_string(t.year) + "年" + Pad2(t.month) + "月" + Pad2(t.day) + "日";
}

// Minutes do not roll over into hours: 3725 seconds gives "62:05".
std::string MyTimeUtils::FormatSecondsTo_mmss(int seconds) {
    return Pad2(seconds / 60) + ":" + Pad2(seconds % 60);
}

// Keeps the two largest units: 1500 minutes is one day and one hour, and any odd minutes are
// dropped once a full day is reached.
std::string MyTimeUtils::FormatMinuteTo_ddhhmm(int minute) {
    if (minute >= 1440) return eng::StrFormat("{0}天{1}时", minute / 1440, minute % 1440 / 60);
    if (minute >= 60) return eng::StrFormat("{0}时{1}分", minute / 60, minute % 60);
    return eng::StrFormat("{0}分", minute);
}

std::string MyTimeUtils::FormatSeconds_ForActivity(int seconds) {
    if (seconds < 3600) return eng::StrFormat("{0}分{1}秒", seconds / 60, seconds % 60);
    if (seconds < 86400) return eng::StrFormat("{0}小时{1}分", seconds / 3600, seconds % 3600 / 60);
    return eng::StrFormat("{0}天{1}小时", seconds / 86400, seconds % 86400 / 3600);
}

void MyTimeUtils::ThisMonthRest(int& day, int& hour) {
    const int64_t now = Now();
    MyDateTime last = FromMs(now);
    // The target is 23:59:59.000 on the month's last day. At noon on the 30th of a 31-day month
    // that leaves 1 day and 11 hours, as both results are rounded down.
    last.day = DaysInMonth(last.year, last.month);
    last.hour = 23;
    last.minute = 59;
    last.second = 59;
    last.millisecond = 0;
    const int64_t m = GetMs(last) - now;
    day = static_cast<int>(m / kDayMs);
    hour = static_cast<int>(m % kDayMs / 3'600'000);
}

std::string MyTimeUtils::GetThisMonthRestString() {
    int day = 0, hour = 0;
    ThisMonthRest(day, hour);
    MyLog::Info(eng::StrFormat("===> day:{0},hour:{1}", day, hour));
    // In the last hour the count would be 0, so it is shown as 1.
    if (day <= 0) return eng::StrFormat("{0}小时", hour < 1 ? 1 : hour);
    return eng::StrFormat("{0}天{1}小时", day, hour);
}

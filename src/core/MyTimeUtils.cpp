#include "core/MyTimeUtils.h"

#include <cstdio>

#include "core/MyLog.h"
#include "engine/core/StrFormat.h"
#include "engine/platform/Clock.h"

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

int64_t DayBegin(int64_t ms) {
    return FloorDiv(ms, MyTimeUtils::kDayMs) * MyTimeUtils::kDayMs;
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
    MyDateTime t;
    const int64_t days = FloorDiv(ms, kDayMs);
    int64_t rest = ms - days * kDayMs;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3'600'000);
    rest %= 3'600'000;
    t.minute = static_cast<int>(rest / 60'000);
    rest %= 60'000;
    t.second = static_cast<int>(rest / 1000);
    t.millisecond = static_cast<int>(rest % 1000);
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // day 0 was a Thursday (4)
    return t;
}

int64_t MyTimeUtils::GetMs(const MyDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * kDayMs + t.hour * 3'600'000LL +
           t.minute * 60'000LL + t.second * 1000LL + t.millisecond;
}

std::optional<int64_t> MyTimeUtils::ParseDateTime(std::string_view text) {
    MyDateTime t;
    char tail = 0;
    const std::string s(text);
    const int n = std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour,
                              &t.minute, &t.second, &tail);
    if (n != 6 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > DaysInMonth(t.year, t.month) || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return GetMs(t);
}

bool MyTimeUtils::IsToday(int64_t ms) {
    return DayBegin(ms) == DayBegin(Now());
}

bool MyTimeUtils::IsSameDay(const MyDateTime& a, const MyDateTime& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

int64_t MyTimeUtils::GetTodayBegin() {
    return DayBegin(Now());
}
int64_t MyTimeUtils::GetTodayEnd() {
    return GetTodayBegin() + kDayMs - 1;
}

MyDateTime MyTimeUtils::GetWeekBegin(int64_t ms) {
    const MyDateTime t = FromMs(ms);
    const int sinceMonday = (t.dayOfWeek + 6) % 7;  // a Sunday is the week's seventh day
    return FromMs(DayBegin(ms) - sinceMonday * kDayMs);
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

std::string MyTimeUtils::FormatSecondsTo_mmss(int seconds) {
    return Pad2(seconds / 60) + ":" + Pad2(seconds % 60);
}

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
    if (day <= 0) return eng::StrFormat("{0}小时", hour < 1 ? 1 : hour);
    return eng::StrFormat("{0}天{1}小时", day, hour);
}

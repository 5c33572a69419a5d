#pragma once
// The game's clock: local wall-clock milliseconds since 1970-01-01 00:00
// (no time zone: the count already is local time). Days start at local
// midnight, weeks on Monday. Everything reads eng::WallClock, so tests fix it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"

// A local date-time on the game's millisecond scale, split into fields.
using MyDateTime = eng::LocalDateTime;

class MyTimeUtils {
  public:
    static constexpr int64_t kDayMs = eng::kMsPerDay;
    static constexpr int64_t kWeekMs = eng::kMsPerWeek;

    static int64_t Now();
    static MyDateTime FromMs(int64_t ms);
    static int64_t GetMs(const MyDateTime& t);
    // "2025-05-08 00:00:00" (local); nullopt when the text is not such a date-time.
    static std::optional<int64_t> ParseDateTime(std::string_view text);

    static bool IsToday(int64_t ms);
    static bool IsSameDay(const MyDateTime& a, const MyDateTime& b);
    static int64_t GetTodayBegin();
    static int64_t GetTodayEnd();
    static int64_t GetWeekBegin();
    static MyDateTime GetWeekBegin(int64_t ms);
    static int64_t GetWeekEnd();
    static bool IsInWeek(int64_t weekBegin);
    static int GetMonth(int64_t ms);
    static std::string ToDateString(int64_t ms);

    static std::string FormatSecondsTo_mmss(int seconds);
    static std::string FormatMinuteTo_ddhhmm(int minute);
    static std::string FormatSeconds_ForActivity(int seconds);
    static void ThisMonthRest(int& day, int& hour);
    static std::string GetThisMonthRestString();
};

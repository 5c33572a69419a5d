/*
 * Checks the helpers for time, text, colour, lists and delayed calls. The calendar tests fix the
 * wall clock and build their expected values with LocalMs, so they hold in whatever time zone they
 * run. The delayed calls follow engine time instead and move on only as frames are stepped.
 */
#include <stdexcept>

#include "AppFixture.h"
#include "core/ListExt.h"
#include "core/MyBehaviourExt.h"
#include "core/MyUtils.h"
#include "engine/core/Time.h"

using Utilities = AppTest;

TEST_F(Utilities, DurationFormats) {
    struct Case {
        std::string (*fn)(int);
        int value;
        const char* text;
    };
    // The mm:ss form never rolls over into hours: 3725 s is 62 * 60 + 5. The other forms show at
    // most the two largest units, so 90061 s, a day, an hour and 61 s, loses its last minute.
    const Case cases[] = {
        {MyTimeUtils::FormatSecondsTo_mmss, 3725, "62:05"},
        {MyTimeUtils::FormatSecondsTo_mmss, 59, "00:59"},
        {MyTimeUtils::FormatMinuteTo_ddhhmm, 1500, "1天1时"},
        {MyTimeUtils::FormatMinuteTo_ddhhmm, 90, "1时30分"},
        {MyTimeUtils::FormatMinuteTo_ddhhmm, 59, "59分"},
        {MyTimeUtils::FormatSeconds_ForActivity, 3599, "59分59秒"},
        {MyTimeUtils::FormatSeconds_ForActivity, 3600, "1小时0分"},
        {MyTimeUtils::FormatSeconds_ForActivity, 90061, "1天1小时"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.value), c.text) << c.value;
}

TEST_F(Utilities, DaysAndWeeksFollowTheLocalCalendar) {
    // Sunday 2026-03-15 belongs to the week that began on Monday the 9th.
    eng::WallClock::SetFixed(LocalMs(2026, 3, 15, 18, 30));
    // Weeks start on Monday, so a Sunday looks six days back. An end is the last millisecond
    // before the next start.
    EXPECT_EQ(MyTimeUtils::GetWeekBegin(), LocalMs(2026, 3, 9));
    EXPECT_EQ(MyTimeUtils::GetWeekEnd(), LocalMs(2026, 3, 16) - 1);
    EXPECT_EQ(MyTimeUtils::GetTodayBegin(), LocalMs(2026, 3, 15));
    EXPECT_EQ(MyTimeUtils::GetTodayEnd(), LocalMs(2026, 3, 16) - 1);
    EXPECT_TRUE(MyTimeUtils::IsToday(LocalMs(2026, 3, 15, 0, 0, 0)));
    // Written as the last millisecond of the day plus one, this is the first moment of the next
    // day: the end bound is inclusive.
    EXPECT_FALSE(MyTimeUtils::IsToday(LocalMs(2026, 3, 16) - 1 + 1));
    EXPECT_FALSE(MyTimeUtils::IsToday(LocalMs(2026, 3, 14, 23, 59, 59)));
    // A Monday is its own week's start.
    EXPECT_EQ(MyTimeUtils::GetMs(MyTimeUtils::GetWeekBegin(LocalMs(2026, 3, 9, 0, 0, 1))),
              LocalMs(2026, 3, 9));
    EXPECT_EQ(MyTimeUtils::GetMonth(LocalMs(2024, 2, 29, 12)), 2);
    EXPECT_EQ(MyTimeUtils::ToDateString(LocalMs(2026, 3, 5)), "2026年03月05日");
    EXPECT_EQ(MyTimeUtils::ParseDateTime("2025-05-08 00:00:00"), LocalMs(2025, 5, 8));
    // A day that does not exist is refused, not rolled over into March.
    EXPECT_FALSE(MyTimeUtils::ParseDateTime("2025-02-30 00:00:00"));
    EXPECT_FALSE(MyTimeUtils::ParseDateTime("soon"));
}

TEST_F(Utilities, RestOfTheMonth) {
    struct Case {
        int64_t now;
        const char* text;
    };
    // The month ends at its last moment, not at the next midnight. From 10:00 on the 31st that
    // leaves just under 14 hours, shown as 13, and from 20:00 on February 26th just under 2 days 4
    // hours.
    const Case cases[] = {
        {LocalMs(2026, 3, 31, 23, 30), "1小时"},  // 29 minutes make 0 whole hours, shown as 1
        {LocalMs(2026, 3, 31, 10, 0), "13小时"},
        {LocalMs(2026, 2, 26, 20, 0), "2天3小时"},
    };
    for (const Case& c : cases) {
        eng::WallClock::SetFixed(c.now);
        EXPECT_EQ(MyTimeUtils::GetThisMonthRestString(), c.text);
    }
    EXPECT_TRUE(log.Contains("===> day:2,hour:3"));
}

TEST_F(Utilities, HexColours) {
    // Eight digits are read as red, green, blue, alpha: 80 in hex is 128 of 255. With six digits
    // alpha is 1, and upper and lower case both work.
    const eng::Color half = MyUtils::ToColor("FF000080");
    EXPECT_FLOAT_EQ(half.r, 1);
    EXPECT_FLOAT_EQ(half.g, 0);
    EXPECT_FLOAT_EQ(half.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(MyUtils::ToColor("ff0000").a, 1);
    EXPECT_FLOAT_EQ(MyUtils::ToColor("00ff00").g, 1);
    try {
        MyUtils::ToColor("F00");
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "错误的 hexColor:F00");
    }
}

TEST_F(Utilities, DisplayStringsCountCharactersNotBytes) {
    // Seven characters, but 21 bytes in UTF-8. The limit of 6 counts characters, and the two dots
    // come on top of it. A text of exactly 6 stays whole.
    EXPECT_EQ(MyUtils::GetDisplayString("玩家一二三四五", 6), "玩家一二三四..");
    EXPECT_EQ(MyUtils::GetDisplayString("玩家一二三四", 6), "玩家一二三四");
    EXPECT_EQ(MyUtils::GetDisplayString("abcdefg", 6), "abcdef..");
    EXPECT_FLOAT_EQ(MyUtils::Remap(5, 0, 10, 100, 200), 150);
}

TEST_F(Utilities, DelayedCallsBelongToTheirComponent) {
    auto* a = Make<eng::Component>("A");
    auto* b = Make<eng::Component>("B");
    int aCalls = 0, bCalls = 0, frameCalls = 0;
    MyBehaviourExt::DelayRun(a, 0.5f, [&] { ++aCalls; });
    MyBehaviourExt::DelayRun(b, 0.5f, [&] { ++bCalls; });
    MyBehaviourExt::DelayOneFrameRun(a, [&] { ++frameCalls; });
    EXPECT_EQ(frameCalls, 0);
    Frames(1);
    EXPECT_EQ(frameCalls, 1);
    // Destroying the object before its time is up must drop the pending call, since the callback
    // could otherwise run for a component that is gone.
    eng::Engine::Destroy(b->gameObject());
    Frames(40);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 0);
}

TEST_F(Utilities, DelayRunWaitsScaledTime) {
    auto* a = Make<eng::Component>();
    bool called = false;
    MyBehaviourExt::DelayRun(a, 0.5f, [&] { called = true; });
    eng::Time::SetTimeScale(0);
    // At time scale 0 no time passes for the delay, however many frames run.
    Frames(60);
    EXPECT_FALSE(called);
    eng::Time::SetTimeScale(1);
    // Half a second is 30 frames at 60 a second; the one extra covers rounding in the summed
    // steps.
    Frames(31);
    EXPECT_TRUE(called);
}

TEST_F(Utilities, ShuffleIsAFisherYatesPermutation) {
    std::vector<int> v = {1, 2, 3, 4, 5, 6, 7, 8};
    Common::ListExt::Shuffle(v);
    std::vector<int> sorted = v;
    // The shuffled order is random, so the test compares a sorted copy: no element may be lost or
    // doubled.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> w = {1, 2, 3, 4, 5};
    // The predicate pairs an element with an entry of the removal list, so the two lists may have
    // different types.
    Common::ListExt::RemoveByList(w, std::vector<int>{2, 4}, [](int e, int t) { return e == t; });
    EXPECT_EQ(w, (std::vector<int>{1, 3, 5}));
    // Removes from the index to the end: {1, 3, 5} cut at 1 leaves {1}.
    Common::ListExt::RemoveFromIndex(w, 1);
    EXPECT_EQ(w, (std::vector<int>{1}));
}

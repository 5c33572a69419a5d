// The home page's rules: what play does by level, the gift buttons, the
// energy counter's size, the origins that count as back from a level and the
// week card's days made up by mail.
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "meta/home/HomePage.h"
#include "meta/home/PowerPack.h"
#include "meta/home/UI_HomePanel.h"

namespace {

// Checks both sides of the last level, 6500. Beyond it the answer is ComingSoon whatever
// prepareOpen says, and up to it that flag alone chooses between Prepare and Enter.
TEST(HomePage, PlayStartsTheLevelUpToTheLastOne) {
    using R = HomePage::PlayRoute;
    struct Case {
        int level;
        bool prepareOpen;
        R route;
    } cases[] = {{1, false, R::Enter},        {19, false, R::Enter},   {20, true, R::Prepare},
                 {6500, true, R::Prepare},    {6500, false, R::Enter}, {6501, true, R::ComingSoon},
                 {6501, false, R::ComingSoon}};
    for (const Case& c : cases)
        EXPECT_EQ(HomePage::PlayRouteFor(c.level, c.prepareOpen), c.route) << c.level;
}

// Each pair takes the last level without the button and the first level with it.
TEST(HomePage, GiftButtonsByLevel) {
    EXPECT_FALSE(HomePage::ShowsXinYunLiBao(9));
    EXPECT_TRUE(HomePage::ShowsXinYunLiBao(10));
    EXPECT_FALSE(HomePage::ShowsZhiZunLiBao(15));
    EXPECT_TRUE(HomePage::ShowsZhiZunLiBao(16));
}

// The size drops from 30 to 22 at the first two-digit count, but only when the first argument is
// false. With true it stays 30 even at 10.
TEST(PowerPack, CountShrinksForTwoDigits) {
    EXPECT_EQ(PowerPack::GetFontSize(false, 9), 30);
    EXPECT_EQ(PowerPack::GetFontSize(false, 10), 22);
    EXPECT_EQ(PowerPack::GetFontSize(true, 10), 30);
    EXPECT_EQ(PowerPack::GetFontSize(true, 0), 30);
}

TEST(UI_HomePanel, OnlyTheLevelOriginsCountAsBackFromAGame) {
    EXPECT_FALSE(UI_HomePanel::IsFromGame(From::Boot));
    EXPECT_TRUE(UI_HomePanel::IsFromGame(From::GameWin));
    EXPECT_TRUE(UI_HomePanel::IsFromGame(From::GamePause));
    EXPECT_TRUE(UI_HomePanel::IsFromGame(From::GameFailed));
    EXPECT_FALSE(UI_HomePanel::IsFromGame(From::Badge));
}

}  // namespace

// Now: Wednesday 2026-03-11 10:00.
TEST(HomePage, WeekCardDaysToMakeUpAtStartUp) {
    // Builds local times, because the card's days are calendar days. Leaving out the hour gives
    // midnight, the form in which the first and last day are expected.
    auto at = [](int m, int d, int h = 0) {
        return eng::FromLocalDateTime({2026, m, d, h, 0, 0, 0});
    };
    const int64_t now = at(3, 11, 10);
    struct Case {
        const char* name;
        bool running;
        int64_t end, claimed;
        int days;  // 0: nothing to make up
        // Both days are included in the count: 26 February to 5 March is 3 + 5 = 8 days.
        int64_t first, last;
    };
    // The range starts on the day after the last claim or on the card's first day, seven days
    // before its end day. It stops at yesterday for a running card, since today can still be
    // claimed, and at the end day for an ended one. Running until the 15th and never claimed: the
    // 8th to the 10th, 3 days.
    const Case cases[] = {
        {"running, claimed today", true, at(3, 15, 12), at(3, 11, 8), 0, 0, 0},
        {"running, claimed yesterday", true, at(3, 15, 12), at(3, 10, 9), 0, 0, 0},
        {"running, claimed the day before", true, at(3, 15, 12), at(3, 9, 23), 1, at(3, 10),
         at(3, 10)},
        {"running, never claimed", true, at(3, 15, 12), 0, 3, at(3, 8), at(3, 10)},
        {"ended, never claimed", false, at(3, 5, 20), 0, 8, at(2, 26), at(3, 5)},
        {"ended, claimed on its last day", false, at(3, 5, 20), at(3, 5, 8), 0, 0, 0},
        {"no card ever", false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto r = HomePage::WeekCardReplenishFor(c.running, c.end, c.claimed, now);
        // Nothing to make up comes back as an empty result, which must not be read, so the row
        // ends here.
        if (c.days == 0) {
            EXPECT_FALSE(r) << c.name;
            continue;
        }
        // Has to be an ASSERT: the lines below read through r.
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->days, c.days) << c.name;
        EXPECT_EQ(r->firstDayMs, c.first) << c.name;
        EXPECT_EQ(r->lastDayMs, c.last) << c.name;
    }
}

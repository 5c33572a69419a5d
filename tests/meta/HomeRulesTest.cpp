// The home page's rules: what play does by level, the gift buttons, the
// energy counter's size and the origins that count as back from a level.
#include <gtest/gtest.h>

#include "meta/home/HomePage.h"
#include "meta/home/PowerPack.h"
#include "meta/home/UI_HomePanel.h"

namespace {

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

TEST(HomePage, GiftButtonsByLevel) {
    EXPECT_FALSE(HomePage::ShowsXinYunLiBao(9));
    EXPECT_TRUE(HomePage::ShowsXinYunLiBao(10));
    EXPECT_FALSE(HomePage::ShowsZhiZunLiBao(15));
    EXPECT_TRUE(HomePage::ShowsZhiZunLiBao(16));
}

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

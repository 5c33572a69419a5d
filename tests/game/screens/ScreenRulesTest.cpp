// The in-level screens' rules: countdown text, prop locks by level, the
// targeting strip's texts, the tutorial button's choice and the win routing.
#include <gtest/gtest.h>

#include <map>

#include "core/From.h"
#include "game/screens/UI_GamePanel.h"
#include "game/screens/UI_WinPanel.h"

namespace {

// Fractions are cut, not rounded: 59.99 still reads 00:59 and 9.5 reads 00:09. A timer that has
// slipped just below zero, as -0.4 does, reads 00:00 with no minus sign.
TEST(UI_GamePanel, CountdownReadsMinutesAndSeconds) {
    struct Case {
        float timer;
        const char* text;
    } cases[] = {{75, "01:15"},     {605, "10:05"},  {59, "00:59"},  {0, "00:00"},
                 {59.99f, "00:59"}, {9.5f, "00:09"}, {600, "10:00"}, {-0.4f, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(UI_GamePanel::FormatTime(c.timer), c.text) << c.timer;
}

TEST(UI_GamePanel, PropButtonsUnlockByLevel) {
    // Per level: which of the four props show their own button.
    struct Case {
        // The rows pair the last locked level with the first open one: 5 and 6, 7 and 8, 11 and
        // 12, 15 and 16.
        int level;
        bool open[4];
    } cases[] = {{1, {false, false, false, false}}, {5, {false, false, false, false}},
                 {6, {true, false, false, false}},  {7, {true, false, false, false}},
                 {8, {true, true, false, false}},   {11, {true, true, false, false}},
                 {12, {true, true, true, false}},   {15, {true, true, true, false}},
                 {16, {true, true, true, true}},    {300, {true, true, true, true}}};
    // Props count from 1 while the open array counts from 0, hence n - 1.
    for (const Case& c : cases)
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(UI_GamePanel::IsPropUnlocked(n, c.level), c.open[n - 1])
                << "level " << c.level << " prop " << n;
    // STREQ compares the characters; EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ(UI_GamePanel::LockTip(1), "第6关解锁");
    EXPECT_STREQ(UI_GamePanel::LockTip(4), "第16关解锁");
}

TEST(UI_GamePanel, TargetingStripNamesTheProp) {
    EXPECT_EQ(UI_GamePanel::ItemTexts(2).name, "飞弹");
    EXPECT_EQ(UI_GamePanel::ItemTexts(3).des, "选择并消除整个方块");
    EXPECT_EQ(UI_GamePanel::ItemTexts(4).des, "选择并消除所有同色的方块");
    EXPECT_EQ(UI_GamePanel::ItemTexts(1).name, "");
}

TEST(UI_GamePanel, TutorialButtonReopensTheLatestElementTutorial) {
    // Tutorials at 6 (a prop) and 7 (arrows) only.
    std::map<int, int> table{{6, 60}, {7, 70}};
    // The count check comes first because table[level] would insert a 0 for an absent level, and 0
    // would then pass for a tutorial id.
    auto at = [&](int level) { return table.count(level) ? table[level] : -1; };
    struct Case {
        // The search reaches two levels back: 9 still finds 7, 10 does not. Level 6 gives -1
        // although the table holds 60 for it.
        int level, tutorial;
    } cases[] = {{5, -1}, {6, -1}, {7, 70}, {8, 70}, {9, 70}, {10, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(UI_GamePanel::TutorialFor(c.level, at), c.tutorial) << c.level;
    // An empty lookup gives -1 even at level 7, instead of being called.
    EXPECT_EQ(UI_GamePanel::TutorialFor(7, nullptr), -1);
}

TEST(UI_WinPanel, ClaimRoutesByTheSavedLevel) {
    struct Case {
        int savedLevel;
        // Going home starts at saved level 6, but the badge opens at exactly 35, not from 35 on.
        bool home, badge;
    } cases[] = {{2, false, false}, {5, false, false}, {6, true, false},
                 {34, true, false}, {35, true, true},  {36, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(UI_WinPanel::ClaimGoesHome(c.savedLevel), c.home) << c.savedLevel;
        EXPECT_EQ(UI_WinPanel::OpensBadge(c.savedLevel), c.badge) << c.savedLevel;
    }
    EXPECT_EQ(UI_WinPanel::HomeOrigin(true), From::Badge);
    EXPECT_EQ(UI_WinPanel::HomeOrigin(false), From::GameWin);
}

}  // namespace

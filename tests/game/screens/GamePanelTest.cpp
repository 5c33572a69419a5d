// The playing screen opened as the level start opens it.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/screens/UI_GamePanel.h"
#include "meta/ScreenFixture.h"

namespace {

// Opens the playing panel at a chosen difficulty and level and reads the result back from its
// object tree: texts, active flags, sprites and bar positions. A test calls OpenGame first and
// then drives the panel by taps, by UseItem and ItemEnd, or by adding props to the inventory the
// open panel displays. Props unlock by level, so the level passed in decides which buttons and
// which locks can be seen.
class PlayingScreen : public ScreenTest {
  protected:
    // The level goes both into DataMgr and into the panel data, stored before opening, so the two
    // cannot disagree while the panel builds itself.
    UI_GamePanel* OpenGame(int difficulty, int level) {
        DataMgr::SetLevel(level);
        auto* panel = Open<UI_GamePanel>(UIConfig::UI_GamePanel,
                                         std::make_shared<GamePanelData>(difficulty, level));
        Frames(2);
        return panel;
    }
    std::string ToastText() { return TextOf(toast->gameObject(), "Bg/Tip"); }
};

TEST_F(PlayingScreen, ShowsTheLevelInItsDifficultyAndTheLocks) {
    items->AddProp(3001, 2);
    UI_GamePanel* panel = OpenGame(2, 6);
    ASSERT_TRUE(panel);
    // A panel can open and still have logged an error, so the log is walked and the offending text
    // is printed with the failure.
    for (const eng::LogLine& line : log.Lines())
        EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    eng::GameObject* g = panel->gameObject();
    EXPECT_EQ(TextOf(g, "Top/Title/Level"), "关卡6");
    auto sprite = [&](const std::string& path) {
        return g->Find(path)->GetComponent<eng::Image>()->sprite();
    };
    EXPECT_EQ(sprite("Top/Title"), catalog.Find("sprites/play/title_hard"));
    EXPECT_EQ(sprite("Bottom/Btn_Item3"), catalog.Find("sprites/play/prop_slot_hard"));
    // Level 6: the freeze is open, the other three wait for 8, 12 and 16.
    EXPECT_TRUE(Active(g, "Bottom/Btn_Item1"));
    EXPECT_FALSE(Active(g, "Bottom/Btn_LockItem1"));
    for (int n = 2; n <= 4; ++n) {
        EXPECT_FALSE(Active(g, "Bottom/Btn_Item" + std::to_string(n)));
        EXPECT_TRUE(Active(g, "Bottom/Btn_LockItem" + std::to_string(n)));
    }
    // Two freezes owned: their count; no missiles: the buy badge.
    EXPECT_EQ(TextOf(g, "Bottom/Btn_Item1/Count/Text"), "2");
    EXPECT_FALSE(Active(g, "Bottom/Btn_Item1/Add"));
    // Button 2 is itself hidden behind its lock at this level, so the badge's own flag is read,
    // not whether it can be seen on screen.
    EXPECT_TRUE(g->Find("Bottom/Btn_Item2/Add")->activeSelf());
    Tap(g, "Bottom/Btn_LockItem2");
    EXPECT_EQ(ToastText(), "第8关解锁");
    // The panel stays open and no frames are run in between: the label has to follow the inventory
    // at once, from 2 to 3.
    items->AddProp(3001, 1);
    EXPECT_EQ(TextOf(g, "Bottom/Btn_Item1/Count/Text"), "3");
    ASSERT_TRUE(Shot("game_panel"));
}

// Level 5 is one short of the first unlock at 6, so all four locks show and the first one names
// level 6.
TEST_F(PlayingScreen, AtLevelFiveEveryPropIsLocked) {
    UI_GamePanel* panel = OpenGame(1, 5);
    ASSERT_TRUE(panel);
    eng::GameObject* g = panel->gameObject();
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Active(g, "Bottom/Btn_LockItem" + std::to_string(n)));
    Tap(g, "Bottom/Btn_LockItem1");
    EXPECT_EQ(ToastText(), "第6关解锁");
    EXPECT_FALSE(Active(g, "Top/Btn_Tutorial"));
}

TEST_F(PlayingScreen, TheTargetingStripSlidesTheBarsAwayAndBack) {
    UI_GamePanel* panel = OpenGame(1, 20);
    ASSERT_TRUE(panel);
    eng::GameObject* g = panel->gameObject();
    // Started directly on the panel, not by a tap; the second argument marks the use as guided.
    panel->UseItem(3, true);
    engine.RunFor(0.5);
    EXPECT_TRUE(Active(g, "ItemStrip/Des/Text"));
    EXPECT_EQ(TextOf(g, "ItemStrip/Des/Name"), "锤子");
    EXPECT_FALSE(Active(g, "ItemStrip/Des/Btn_Close"));  // a guided use cannot be cancelled
    // The bars are moved by their anchored position: Top leaves upwards by 400, Bottom downwards
    // by 400, and 0 is the resting place.
    auto y = [&](const char* path) {
        return static_cast<eng::RectTransform*>(g->Find(path)->transform())->anchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(y("Top"), 400);
    EXPECT_FLOAT_EQ(y("Bottom"), -400);
    ASSERT_TRUE(Shot("game_panel_strip"));
    panel->ItemEnd();
    engine.RunFor(0.5);
    EXPECT_FALSE(Active(g, "ItemStrip"));
    EXPECT_FLOAT_EQ(y("Top"), 0);
}

}  // namespace

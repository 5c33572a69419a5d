// The win screen's claim and close, the fail screen's buttons and the coin
// flight, through the panel manager with their shipped layouts.
#include <gtest/gtest.h>

#include "core/App.h"
#include "game/screens/UI_FailPanel.h"
#include "game/screens/UI_WinPanel.h"
#include "meta/ScreenFixture.h"
#include "ui/UI_CoinFlyAnim.h"

namespace {

class EndScreens : public ScreenTest {
  protected:
    // The level hook is replaced by one that counts and returns a bare object, so a test can tell
    // that a level was asked for without playing it.
    void SetUp() override {
        ScreenTest::SetUp();
        app = Make<App>("App");
        App::sLevelHooks.createLevelObject = [this] {
            ++levelsLoaded;
            return eng::GameObject::Create("Level");
        };
        App::sLevelHooks.startGame = nullptr;
        Frames(1);
    }
    // The hooks are static and capture this fixture, so they must be emptied before it is
    // destroyed.
    void TearDown() override { App::sLevelHooks = {}; }

    App* app = nullptr;
    int levelsLoaded = 0;
};

TEST_F(EndScreens, ClaimGrantsFortyOnceThenGoesOnToTheNextLevel) {
    DataMgr::SetLevel(5);  // level 4 was just won
    auto* win = Open<UI_WinPanel>(UIConfig::UI_WinPanel);
    ASSERT_TRUE(win);
    eng::GameObject* g = win->gameObject();
    EXPECT_TRUE(Active(g, "Panel/NoVideo"));
    EXPECT_FALSE(Active(g, "Panel/HasVideo"));
    const int before = items->GetCoin();
    const int energy = power->GetPower();
    Frames(30);
    ASSERT_TRUE(Shot("win"));
    Tap(g, "Panel/NoVideo/Btn_Claim");
    // The coins are added at the first tap, before the flight is shown; the second tap must not
    // add them again.
    Tap(g, "Panel/NoVideo/Btn_Claim");  // a second tap in the same moment
    EXPECT_EQ(items->GetCoin(), before + UI_WinPanel::kBaseCoin);
    EXPECT_TRUE(ui->IsTouchBlocked());
    Frames(20);
    EXPECT_TRUE(ui->GetPanel<UI_CoinFlyAnim>(UIConfig::UI_CoinFlyAnim));
    ASSERT_TRUE(Shot("win_coins"));
    engine.RunFor(2.1);
    EXPECT_FALSE(ui->IsTouchBlocked());
    EXPECT_EQ(levelsLoaded, 1);
    EXPECT_EQ(power->GetPower(), energy);  // no energy back below level 6
    EXPECT_EQ(ui->GetPanel<UI_WinPanel>(UIConfig::UI_WinPanel), nullptr);
    // Read again after the flight, which shows that the animation itself adds no coins.
    EXPECT_EQ(items->GetCoin(), before + UI_WinPanel::kBaseCoin);
}

// At level 6 the claim no longer loads a level: the count stays 0, energy goes from 2 to 3 and the
// home panel opens.
TEST_F(EndScreens, AboveLevelFiveClaimReturnsHomeWithOneEnergyBack) {
    DataMgr::SetLevel(6);
    power->m_PowerInfo->power = 2;
    auto* win = Open<UI_WinPanel>(UIConfig::UI_WinPanel);
    ASSERT_TRUE(win);
    Tap(win->gameObject(), "Panel/NoVideo/Btn_Claim");
    engine.RunFor(2.5);
    EXPECT_EQ(levelsLoaded, 0);
    EXPECT_EQ(power->GetPower(), 3);
    EXPECT_TRUE(ui->GetPanel<UIPanel>(UIConfig::UI_HomePanel));
}

TEST_F(EndScreens, CloseReturnsHomeWhateverTheLevel) {
    DataMgr::SetLevel(3);
    power->m_PowerInfo->power = 1;
    auto* win = Open<UI_WinPanel>(UIConfig::UI_WinPanel);
    ASSERT_TRUE(win);
    const int before = items->GetCoin();
    Tap(win->gameObject(), "Panel/NoVideo/Btn_Close");
    engine.RunFor(2.5);
    // Closing still pays the base coins. It also gives one energy at level 3, where the level
    // alone would not bring one.
    EXPECT_EQ(items->GetCoin(), before + UI_WinPanel::kBaseCoin);
    EXPECT_EQ(levelsLoaded, 0);
    EXPECT_EQ(power->GetPower(), 2);
    EXPECT_TRUE(ui->GetPanel<UIPanel>(UIConfig::UI_HomePanel));
}

TEST_F(EndScreens, FailEndsTheStreakAndOffersTheReplay) {
    DataMgr::SetLevel(4);
    items->info().winStreak = 3;
    auto* fail = Open<UI_FailPanel>(UIConfig::UI_FailPanel);
    ASSERT_TRUE(fail);
    // Opening the panel is enough to end the streak; no button has been tapped yet.
    EXPECT_EQ(items->GetWinStreak(), 0);
    eng::GameObject* g = fail->gameObject();
    EXPECT_TRUE(Active(g, "Panel/NoPrepare"));
    EXPECT_FALSE(Active(g, "Panel/Prepare"));
    Frames(30);
    ASSERT_TRUE(Shot("fail"));
    const int energy = power->GetPower();
    Tap(g, "Panel/NoPrepare/Btn_Replay");
    Frames(5);
    EXPECT_EQ(levelsLoaded, 1);
    EXPECT_EQ(power->GetPower(), energy - 1);
    EXPECT_EQ(ui->GetPanel<UI_FailPanel>(UIConfig::UI_FailPanel), nullptr);
}

// The loss is recorded as the panel opens, without a tap, so a player who leaves from here has
// already lost the race streak.
TEST_F(EndScreens, FailRecordsALostRaceLevel) {
    DataMgr::SetLevel(80);
    racing->JoinIn();
    RacingMgr::raceInfo().winCount = 4;
    ASSERT_TRUE(Open<UI_FailPanel>(UIConfig::UI_FailPanel));
    EXPECT_EQ(RacingMgr::raceInfo().newState, RacingMgr::kNextIsFail);
    EXPECT_TRUE(RacingMgr::raceInfo().interrupt);
    EXPECT_EQ(racing->GetWinningStreak(), 0);
}

TEST_F(EndScreens, FailCloseGoesHome) {
    auto* fail = Open<UI_FailPanel>(UIConfig::UI_FailPanel);
    ASSERT_TRUE(fail);
    Tap(fail->gameObject(), "Panel/Btn_Close");
    Frames(5);
    auto* home = ui->GetPanel<UIPanel>(UIConfig::UI_HomePanel);
    ASSERT_TRUE(home);
    EXPECT_EQ(ui->GetPanel<UI_FailPanel>(UIConfig::UI_FailPanel), nullptr);
}

TEST(UI_CoinFlyAnimCurve, HandlesBendToTheLeftOfTheWay) {
    // The way is (300, 0); turned left and cut to a third it is (0, 100), which is added to both
    // ends. A way of no length gives no offset, so both handles fall on the point itself.
    auto c = UI_CoinFlyAnim::CurveFor({0, 0}, {300, 0});
    EXPECT_EQ(c.c1, (eng::Vec2{0, 100}));
    EXPECT_EQ(c.c2, (eng::Vec2{300, 100}));
    auto same = UI_CoinFlyAnim::CurveFor({5, 5}, {5, 5});
    EXPECT_EQ(same.c1, (eng::Vec2{5, 5}));
    EXPECT_EQ(same.c2, (eng::Vec2{5, 5}));
    // The middle term is 0.1 for each coin after the first: 0.7 for 8 coins and 0.9 for 10, which
    // gives 1.9 and 2.1 seconds.
    EXPECT_FLOAT_EQ(UI_CoinFlyAnim::Duration(8), 0.2f + 0.7f + 1.0f);
    EXPECT_FLOAT_EQ(UI_CoinFlyAnim::Duration(10), 2.1f);
}

TEST_F(EndScreens, CoinsArriveAtTheTargetAndThePanelCloses) {
    auto* fly = Open<UI_CoinFlyAnim>(UIConfig::UI_CoinFlyAnim);
    ASSERT_TRUE(fly);
    const eng::Vec3 target{600, 1200, 0};
    fly->PlayAnim(target);
    auto& coins = fly->gameObject()->children();
    ASSERT_EQ(coins.size(), 8u);
    eng::GameObject* last = coins.back().get();
    engine.RunFor(0.25);
    EXPECT_FLOAT_EQ(last->transform()->localScale().x, 1);  // grown, not yet gone
    // Stops 0.05 seconds short of the 1.9 second flight, while the panel still exists and its last
    // coin is nearly home. The next 0.2 seconds go past the end.
    engine.RunFor(UI_CoinFlyAnim::Duration(8) - 0.25 - 0.05);
    EXPECT_TRUE(ui->GetPanel<UI_CoinFlyAnim>(UIConfig::UI_CoinFlyAnim));
    // The position is copied now because the coins belong to the panel; once it closes, neither
    // last nor coins may be used.
    eng::Vec3 p = last->transform()->position();
    EXPECT_NEAR(p.x, target.x, 20);
    EXPECT_NEAR(p.y, target.y, 20);
    engine.RunFor(0.2);
    EXPECT_EQ(ui->GetPanel<UI_CoinFlyAnim>(UIConfig::UI_CoinFlyAnim), nullptr);
}

}  // namespace

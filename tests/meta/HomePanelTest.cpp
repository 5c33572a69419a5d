// The home screen opened through the panel manager with the shipped layout.
#include <SDL.h>

#include "core/App.h"
#include "core/DontDestroy.h"
#include "core/EventMgr.h"
#include "engine/assets/RasterPool.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "meta/ScreenFixture.h"
#include "meta/home/HomePage.h"
#include "meta/home/HomeTabMgr.h"
#include "meta/home/PassiveSV.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/shop/BundleItem.h"
#include "meta/sidemenu/UI_MenuDialog.h"
#include "net/OnlineConfig.h"
#include "platform/HeadMgr.h"

namespace {

class HomeScreen : public ScreenTest {
  protected:
    UI_HomePanel* OpenHome(From from = From::Boot) {
        auto* home =
            Open<UI_HomePanel>(UIConfig::UI_HomePanel, std::make_shared<PanelData_Home>(from));
        Frames(3);
        return home;
    }
};

TEST_F(HomeScreen, ArrivesOnTheHomePageWithTheLevelAndCounters) {
    DataMgr::SetLevel(12);
    items->AddCoin(350);
    UI_HomePanel* home = OpenHome();
    ASSERT_TRUE(home);
    for (const eng::LogLine& line : log.Lines())
        EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    eng::GameObject* g = home->gameObject();
    ASSERT_TRUE(home->homePage());
    EXPECT_EQ(TextOf(home->homePage()->gameObject(), "Btn_Play/Label"), "关卡 12");
    EXPECT_EQ(home->tabMgr()->tabIndex(), 1);
    EXPECT_EQ(home->pager()->index(), 1);
    EXPECT_EQ(TextOf(g, "Header/CoinPack/Count"), "350");
    EXPECT_EQ(TextOf(g, "Header/PowerPack/Count"), "5");
    EXPECT_EQ(TextOf(g, "Header/PowerPack/CountDown"), "已满");
    // The gifts open above levels 9 and 15.
    EXPECT_TRUE(Active(home->homePage()->gameObject(), "Btn_XinYunLiBao"));
    EXPECT_FALSE(Active(home->homePage()->gameObject(), "Btn_ZhiZunLiBao"));
    // Level 12 is past the first-charge gate: the arrival chain opens the
    // offer and holds the blocker until it closes.
    Frames(10);
    auto* offer = ui->GetPanel<UIPanel>(UIConfig::UI_FirstCharge);
    ASSERT_TRUE(offer);
    EXPECT_TRUE(Active(g, "DontTouch"));
    Tap(offer->gameObject(), "Panel/Btn_Close");
    Frames(3);
    EXPECT_FALSE(ui->GetPanel<UIPanel>(UIConfig::UI_FirstCharge));
    EXPECT_FALSE(Active(g, "DontTouch"));
    // The reward flights end at the header's counters.
    EXPECT_NEAR(App::sCoin_UIPos.x, 372, 0.5f);
    EXPECT_NEAR(App::sCoin_UIPos.y, 1280 - 62, 0.5f);
    EXPECT_FALSE(home->IsFromGame());
    ASSERT_TRUE(Shot("home"));
}

TEST_F(HomeScreen, TabsAndSwipesMoveThePagerAndTheHighlight) {
    UI_HomePanel* home = OpenHome(From::GameWin);
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->IsFromGame());
    eng::GameObject* g = home->gameObject();
    auto highlightX = [&] {
        return static_cast<eng::RectTransform*>(g->Find("TabBar/HighLight")->transform())
            ->anchoredPosition()
            .x;
    };
    EXPECT_FLOAT_EQ(highlightX(), 0);
    Tap(g, "TabBar/Tab_Journey");
    Frames(30);
    EXPECT_EQ(home->pager()->index(), 2);
    EXPECT_FLOAT_EQ(home->pager()->horizontalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(highlightX(), 240);
    // Tapping the selected tab again does nothing.
    int selections = 0;
    home->pager()->SelectionChangedEvent.Add([&](int) { ++selections; });
    Tap(g, "TabBar/Tab_Journey");
    EXPECT_EQ(selections, 0);
    // The shop by code, as the coin counter does.
    home->NaviToShopTab();
    Frames(30);
    EXPECT_TRUE(home->IsShopTab());
    EXPECT_FLOAT_EQ(highlightX(), -240);
    EXPECT_FLOAT_EQ(home->pager()->horizontalNormalizedPosition(), 0);
    ASSERT_TRUE(Shot("home_shop"));
}

// The two timed activities inside their windows: the home page checks them
// as it is built and shows their buttons with their red points.
TEST_F(HomeScreen, ActivityButtonsFollowTheirWindowsAndRedPoints) {
    OnlineConfig c;
    c.endlessTeasureID = 2;
    c.endlessTeasureStartTime = c.piggyBankStartTime = "2026-03-01 00:00:00";
    c.endlessTeasureEndTime = c.piggyBankEndTime = "2026-03-31 23:59:59";
    c.piggyBankID = 2;
    DontDestroy::SetOnlineConfig(c);
    config->allEndlessData = {{1, {{RewardID::Coin, 100}}, 0}};
    data().savingPotInfo.curActivityId = 2;
    data().savingPotInfo.coinInPot = 2800;
    DataMgr::SetLevel(120);
    UI_HomePanel* home = OpenHome();
    ASSERT_TRUE(home);
    eng::GameObject* page = home->homePage()->gameObject();
    EXPECT_TRUE(Active(page, "Btn_SavingPot"));
    EXPECT_TRUE(Active(page, "Btn_SavingPot/RedPoint"));
    EXPECT_TRUE(Active(page, "Btn_Endless"));
    EXPECT_TRUE(Active(page, "Btn_Endless/RedPoint"));
    ASSERT_TRUE(Shot("home_activities"));
    // Claiming the free step clears the endless red point through its event.
    EXPECT_TRUE(endless->ClaimNextStep());
    EXPECT_FALSE(Active(page, "Btn_Endless/RedPoint"));
    DontDestroy::ResetStatics();
}

TEST_F(HomeScreen, ButtonsOpenTheirScreens) {
    UI_HomePanel* home = OpenHome();
    ASSERT_TRUE(home);
    Tap(home->gameObject(), "Header/Btn_Setting");
    Frames(5);
    EXPECT_NE(ui->GetPanel<UIPanel>(UIConfig::UI_Setting), nullptr);
    ui->ClosePanel(UIConfig::UI_Setting);
    // The rankings and the game club are here: their buttons open them.
    Tap(home->homePage()->gameObject(), "Btn_Rank");
    Frames(5);
    EXPECT_NE(ui->GetPanel<UIPanel>(UIConfig::UI_RankDialog), nullptr);
    ui->ClosePanel(UIConfig::UI_RankDialog);
    Tap(home->homePage()->gameObject(), "Btn_YXQ");
    Frames(5);
    EXPECT_NE(ui->GetPanel<UIPanel>(UIConfig::UI_YXQDialog), nullptr);
}

}  // namespace

namespace {

TEST_F(HomeScreen, TheBackgroundFollowsThePlayersChoice) {
    UI_HomePanel* home = OpenHome();
    ASSERT_TRUE(home);
    auto* bg = home->homePage()->gameObject()->Find("Bg")->GetComponent<eng::Image>();
    EXPECT_EQ(bg->sprite(), catalog.Find("sprites/bg/bg_0"));
    items->SetBgIndex(2);
    Frames(5);
    EXPECT_EQ(bg->sprite(), catalog.Find("sprites/bg/bg_2"));
}

TEST_F(HomeScreen, HomePreparedAheadHasItsBackgroundMadeAndNothingOfItRuns) {
    // The player's background (not the layout's own) is loaded, as the win
    // screen's way home finds it.
    items->SetBgIndex(2);
    AAItemPtr bgItem = manual->GetHomeBgAAItem(2);
    for (int i = 0; i < 10 && !bgItem->isOk; ++i) Frames(1);
    auto bg = std::dynamic_pointer_cast<eng::Sprite>(catalog.Find("sprites/bg/bg_2"));
    ASSERT_TRUE(bg);
    ASSERT_EQ(bg->preparing(), 0u);
    ui->PreparePanel(UIConfig::UI_HomePanel);
    // The page that shows it is built only by the arrival, yet its picture
    // (the whole screen) is on its way on the next frame.
    EXPECT_EQ(bg->preparing(), 0u);
    Frames(1);
    EXPECT_EQ(bg->preparing(), 1u);
    EXPECT_FALSE(ui->GetPanel<UIPanel>(UIConfig::UI_HomePanel));
    EXPECT_FALSE(log.Contains("打开 UI_HomePanel"));
    EXPECT_FALSE(log.Contains("===>level:"));  // the journey page, built asleep, did not start
    // The real arrival then draws the picture made ahead.
    UI_HomePanel* home = OpenHome();
    ASSERT_TRUE(home);
    auto* image = home->homePage()->gameObject()->Find("Bg")->GetComponent<eng::Image>();
    EXPECT_EQ(image->sprite(), bg);
}

TEST_F(HomeScreen, HomePreparedAheadMakesItsRowsOnTheFramesAfterAndOpensWithThemMade) {
    // Today's free coins claimed, the menu's offers seen and no mail: the
    // shop tab and the menu show no red point (those are left to the
    // arrival, which draws them as before).
    UserItemInfo& seen = items->info();
    seen.dailyClaimedFreeCoinInShop = true;
    seen.dailyOpenedYXQ = seen.dailyOpenedAddToApp = seen.dailyOpenedAddToDesktop = true;
    mail->hasUnreadEmail = false;
    ui->PreparePanel(UIConfig::UI_HomePanel);
    // The copy, asleep under its holder: its shop cards (built by the shop
    // page's waking, which does not run here) wait for the frames after the
    // one that builds it.
    eng::GameObject* layer = ui->_panelRoot->gameObject();
    ASSERT_EQ(layer->children().size(), 1u);
    auto* card = layer->children()[0]->GetComponentInChildren<BundleItem>(true);
    ASSERT_TRUE(card);
    auto* cardImage = card->gameObject()->GetComponent<eng::Image>();
    ASSERT_TRUE(cardImage && cardImage->sprite());
    eng::SpritePtr bundleBg = cardImage->sprite();
    EXPECT_EQ(bundleBg->preparing(), 0u);
    for (int i = 0; i < 60 && bundleBg->preparing() == 0; ++i) Frames(1);
    EXPECT_EQ(bundleBg->preparing(), 1u);  // one size for every card
    Frames(60);
    // Nothing of it ran or stays.
    EXPECT_TRUE(ui->_panelRoot->gameObject()->children().empty());
    EXPECT_FALSE(log.Contains("打开 UI_HomePanel"));
    EXPECT_FALSE(log.Contains("===>level:"));
    for (const eng::LogLine& line : log.Lines())
        EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    // Its pictures become textures before it opens, as the renderer's
    // frames upload them.
    size_t made = eng::RasterPool::rasterised();
    for (int i = 0; i < 2000; ++i) {
        eng::Sprite::UploadPrepared(5);
        SDL_Delay(1);
        const size_t now = eng::RasterPool::rasterised();
        if (now == made && bundleBg->preparing() == 0 && i > 50) break;
        made = now;
    }
    ASSERT_EQ(bundleBg->preparing(), 0u);
    UI_HomePanel* home =
        Open<UI_HomePanel>(UIConfig::UI_HomePanel, std::make_shared<PanelData_Home>(From::GameWin));
    ASSERT_TRUE(home);
    // Its first frames, the journey's list filled in the second, make no picture.
    made = eng::RasterPool::rasterised();
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        eng::Canvas::DrawAll(display);
    }
    EXPECT_EQ(eng::RasterPool::rasterised(), made);
}

}  // namespace

namespace {

TEST_F(HomeScreen, MenuRedPointsFollowTheirEventsAndTheCardItsProfile) {
    UI_HomePanel* home = OpenHome();
    ASSERT_TRUE(home);
    mail->hasUnreadEmail = false;
    Tap(home->gameObject(), "Header/Btn_Menu");
    Frames(30);
    auto* menu = ui->GetPanel<UIPanel>(UIConfig::UI_MenuDialog);
    ASSERT_TRUE(menu);
    eng::GameObject* g = menu->gameObject();
    EXPECT_FALSE(Active(g, "Content/Btn_Email/RedPoint"));
    // Unread mail while the menu is open: its red point follows the event.
    mail->hasUnreadEmail = true;
    EXPECT_FALSE(Active(g, "Content/Btn_Email/RedPoint"));
    EventMgr::Instance()->ExecuteOnEmailRedPointEvent();
    EXPECT_TRUE(Active(g, "Content/Btn_Email/RedPoint"));
    // A province only for an authorised player.
    HeadMgr::headInfo().province = "广东";
    HeadMgr::headInfo().bAuth = false;
    static_cast<UI_MenuDialog*>(menu)->UpdateHead();
    EXPECT_EQ(TextOf(g, "Content/Card/Province"), "未知");
    HeadMgr::headInfo().bAuth = true;
    static_cast<UI_MenuDialog*>(menu)->UpdateHead();
    EXPECT_EQ(TextOf(g, "Content/Card/Province"), "广东");
    // The menu block hangs from the header's menu tag.
    auto* content = g->Find("Content")->transform();
    EXPECT_NEAR(content->position().x, home->menuPosTag()->position().x, 0.5f);
    EXPECT_NEAR(content->position().y, home->menuPosTag()->position().y, 0.5f);
    ASSERT_TRUE(Shot("home_menu"));
}

}  // namespace

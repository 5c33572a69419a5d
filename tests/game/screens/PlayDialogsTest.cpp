// The in-level dialogs over a real level object with their shipped layouts:
// revive, pause, leave and prop purchase, and the routing between them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/App.h"
#include "engine/ui/CanvasGroup.h"
#include "game/AppPuzzleServices.h"
#include "game/DravelinGame.h"
#include "game/screens/UI_ExitDialog.h"
#include "game/screens/UI_FailPanel.h"
#include "game/screens/UI_GamePanel.h"
#include "game/screens/UI_PauseDialog.h"
#include "game/screens/UI_PropDialog.h"
#include "game/screens/UI_ReviveDialog.h"
#include "meta/ScreenFixture.h"
#include "meta/shop/UI_SendGoodResultDialog.h"

namespace {

using S = DravelinGameState;

// Runs the in-level dialogs against a real DravelinGame, so a tap is judged by what it does to the
// level state, pause count, coins, props, energy and streak. SetUp installs the puzzle services
// and the App hooks before it creates and starts the level; a test then sets the state it needs,
// opens a dialog and taps its buttons. The dialogs reach that same level, so Fail has to come
// before OpenRevive whenever a revive is expected to work. Loads requested through App are merely
// counted.
class PlayDialogs : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        PuzzleServices::Install(&services);
        app = Make<App>("App");
        // Stands in for building a new level: it counts the request and returns a bare object, so
        // levelsLoaded tells whether a dialog really caused a load.
        App::sLevelHooks.createLevelObject = [this] {
            ++levelsLoaded;
            return eng::GameObject::Create("Level");
        };
        App::sLevelHooks.startGame = nullptr;
        // The level under test is made directly and not through App, which leaves levelsLoaded at
        // 0 until a dialog asks for a level.
        game = DravelinGame::CreateLevelObject();
        game->StartLevel(LoadLevelFile(LUMORO_SOURCE_DIR "/tests/fixtures/levels/plain.json"),
                         "plain");
        Frames(1);
    }
    // The hook captures this fixture and the installed services are one of its members, so both
    // are detached before the fixture is destroyed.
    void TearDown() override {
        App::sLevelHooks = {};
        PuzzleServices::Install(nullptr);
    }

    // The state is forced to Gaming first, so a failure starts from play whatever the level was
    // doing before, for example after an earlier revive.
    void Fail(GameFailType why = GameFailType::TimesUp) {
        game->Data().State = S::Gaming;
        game->GameFail(why);
    }
    // The fail reason travels as a plain int in the panel data. This opens the dialog without
    // failing the level, which the test of a stale dialog relies on.
    UI_ReviveDialog* OpenRevive(GameFailType why = GameFailType::TimesUp) {
        return Open<UI_ReviveDialog>(UIConfig::UI_ReviveDialog,
                                     std::make_shared<PanelData<int>>(static_cast<int>(why)));
    }

    AppPuzzleServices services;
    App* app = nullptr;
    DravelinGame* game = nullptr;
    int levelsLoaded = 0;
};

// ---- prop buttons ---------------------------------------------------------------

TEST_F(PlayDialogs, PropIsSpentOnlyWhenItsUseStartsAndACancelGivesOneBack) {
    // At level 16 the last of the four prop locks is gone, so button 2 can be tapped. It spends
    // prop 3002 and puts the level in state Item2.
    DataMgr::SetLevel(16);
    items->AddProp(3002, 2);
    auto* panel =
        Open<UI_GamePanel>(UIConfig::UI_GamePanel, std::make_shared<GamePanelData>(1, 16));
    ASSERT_TRUE(panel);
    Frames(2);
    eng::GameObject* g = panel->gameObject();
    game->Data().State = S::Win;  // a tap while the win plays out
    Tap(g, "Bottom/Btn_Item2");
    EXPECT_EQ(items->GetPropCount(3002), 2);
    EXPECT_EQ(game->Data().ItemState, DravelinItemState::Normal);
    game->Data().State = S::Gaming;
    // Back in play the same tap takes effect: the count goes from 2 to 1 as targeting starts,
    // before any target has been chosen.
    Tap(g, "Bottom/Btn_Item2");
    EXPECT_EQ(items->GetPropCount(3002), 1);
    EXPECT_EQ(game->Data().ItemState, DravelinItemState::Item2);
    engine.RunFor(0.5);
    EXPECT_TRUE(Active(g, "ItemStrip/Des/Btn_Close"));
    EXPECT_EQ(TextOf(g, "ItemStrip/Des/Name"), "飞弹");
    Tap(g, "ItemStrip/Des/Btn_Close");
    // The first close gives the prop back, 1 to 2. A second refund from this tap would show as 3.
    Tap(g, "ItemStrip/Des/Btn_Close");  // again while the strip fades
    EXPECT_EQ(items->GetPropCount(3002), 2);
    EXPECT_EQ(game->Data().ItemState, DravelinItemState::Normal);
}

// ---- revive ------------------------------------------------------------------

TEST(ReviveTables, PriceAndLabelsFollowTheReviveCountCappedAtTheFifth) {
    // The price is 900 plus 1000 for each earlier revive, up to four: 3 revives give 3900, 4 give
    // 4900. The row with 9 shows that prices and labels stay at the fifth entry and do not run
    // past the tables.
    struct Case {
        int revives, price;
        const char *discount, *super;
    } cases[] = {{0, 900, "5折", "4折"},      {1, 1900, "4.2折", "3.9折"},
                 {2, 2900, "3.7折", "3.9折"}, {3, 3900, "3.3折", "3.8折"},
                 {4, 4900, "3折", "3.8折"},   {9, 4900, "3折", "3.8折"}};
    for (const Case& k : cases) {
        EXPECT_EQ(UI_ReviveDialog::ReviveCoinFor(k.revives), k.price) << k.revives;
        EXPECT_EQ(UI_ReviveDialog::ReviveDiscountFor(k.revives), k.discount) << k.revives;
        EXPECT_EQ(UI_ReviveDialog::SuperReviveDiscountFor(k.revives), k.super) << k.revives;
    }
}

// Ids 4, 6 and 10 resolve here, while 0 and 11, just outside the range, throw. An unknown reason
// is thus an error and not an empty title.
TEST_F(PlayDialogs, ReviveNamesTheReasonAndRefusesAnUnknownOne) {
    Fail(GameFailType::LoopDoor);
    auto* dlg = OpenRevive(GameFailType::LoopDoor);
    ASSERT_TRUE(dlg);
    eng::GameObject* g = dlg->gameObject();
    EXPECT_EQ(TextOf(g, "Panel/Title/Text"), "循环门");
    EXPECT_EQ(TextOf(g, "Panel/First/Desc"), "复活将切换门的颜色! ");
    EXPECT_EQ(dlg->GetDiedInfo(4).diedDesc, "复活并移动到下一个出口");
    EXPECT_EQ(dlg->GetDiedInfo(6).diedName, "炸药爆炸");
    EXPECT_TRUE(dlg->GetDiedInfo(10).diedSprite);
    // Caught by hand because the message matters too: it has to carry the rejected id, which
    // EXPECT_THROW cannot check.
    try {
        dlg->GetDiedInfo(11);
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "===>GetDiedInfo Error! diedId:11");
    }
    EXPECT_THROW(dlg->GetDiedInfo(0), std::logic_error);
    EXPECT_FALSE(ui->IsTouchBlocked());  // the fail's blocker is released on opening
}

TEST_F(PlayDialogs, CoinReviveTakesThePriceOnceAndOnlyForAFailedLevel) {
    // Adding the difference sets the balance to exactly 2000 whatever the fixture began with, so
    // one revive at 900 must leave 1100.
    items->AddCoin(2000 - items->GetCoin());
    Fail();
    auto* dlg = OpenRevive();
    ASSERT_TRUE(dlg);
    EXPECT_EQ(TextOf(dlg->gameObject(), "Panel/First/Btn_Buy/Price"), "X900");
    Frames(30);
    ASSERT_TRUE(Shot("revive"));
    Tap(dlg->gameObject(), "Panel/First/Btn_Buy");
    EXPECT_EQ(items->GetCoin(), 1100);
    EXPECT_EQ(game->Data().State, S::Gaming);
    EXPECT_EQ(game->Data().ReviveCount, 1);
    // The level is in play again and its countdown may already have moved, hence the tolerance of
    // half a second.
    EXPECT_NEAR(game->Data().Timer, 81, 0.5);
    Frames(2);
    EXPECT_EQ(ui->GetPanel<UI_ReviveDialog>(UIConfig::UI_ReviveDialog), nullptr);

    // A dialog still shown over a level that is no longer failed takes nothing.
    auto* stale = OpenRevive();
    ASSERT_TRUE(stale);
    // ReviveCount is 1 by now, so the price comes from the second step of the table although the
    // level has not failed again.
    EXPECT_EQ(stale->ReviveCoin(), 1900);  // the next price
    Tap(stale->gameObject(), "Panel/First/Btn_Buy");
    EXPECT_EQ(items->GetCoin(), 1100);
    EXPECT_EQ(game->Data().ReviveCount, 1);

    // Short of coins: the price is red, the shop is asked for, the level stays failed.
    Fail();
    auto* again = OpenRevive();
    ASSERT_TRUE(again);
    // The label is kept so that the same open dialog can be checked again after the coins change.
    auto* price = again->gameObject()->Find("Panel/First/Btn_Buy/Price")->GetComponent<eng::Text>();
    EXPECT_EQ(price->text(), "X1900");
    EXPECT_EQ(price->color(), (eng::Color{1, 0, 0, 1}));
    Tap(again->gameObject(), "Panel/First/Btn_Buy");
    EXPECT_EQ(items->GetCoin(), 1100);
    EXPECT_EQ(game->Data().State, S::Fail);
    // 1100 + 800 is exactly the price of 1900, so this also settles the boundary: a balance equal
    // to the price counts as enough.
    items->AddCoin(800);
    // The event is raised by hand; the open dialog recolours its price in response, without being
    // reopened.
    ServicesTest::events->ExecuteOnCoinChangedEvent();
    EXPECT_EQ(price->color(), eng::Color::White());
}

// The first call puts the level back to Gaming, so the second finds nothing to revive. Without
// that check one purchase would raise ReviveCount to 2 and make the next coin revive dearer.
TEST_F(PlayDialogs, BundleDeliveryReportedTwiceRevivesOnce) {
    Fail();
    auto* dlg = OpenRevive();
    ASSERT_TRUE(dlg);
    dlg->ReviveByBuyReviveBundle();
    dlg->ReviveByBuyReviveBundle();
    EXPECT_EQ(game->Data().ReviveCount, 1);
    EXPECT_EQ(game->Data().State, S::Gaming);
}

TEST_F(PlayDialogs, AReviveBundlesGoodsDialogRevivesAsItCloses) {
    Fail();
    ASSERT_TRUE(OpenRevive());
    // An open revive dialog leaves its callback in this static, and the goods dialog calls it when
    // it closes. Calling it here plays that part without showing the goods dialog.
    ASSERT_TRUE(UI_SendGoodResultDialog::sReviveByBuyReviveBundle);
    UI_SendGoodResultDialog::sReviveByBuyReviveBundle();
    EXPECT_EQ(game->Data().ReviveCount, 1);
    EXPECT_EQ(game->Data().State, S::Gaming);
}

TEST_F(PlayDialogs, GiveUpWarnsOfAStreakOnceThenOpensTheFailScreen) {
    PrepareInfo info;
    // The streak has to be in the level before the dialog opens and is tapped, since the warning
    // is built from the level's prepare info.
    info.winningStreak = 7;
    game->SetPrepareInfo(info);
    Fail();
    auto* dlg = OpenRevive();
    ASSERT_TRUE(dlg);
    eng::GameObject* g = dlg->gameObject();
    // The first tap merely swaps the First view for the Second, and the fail screen must still be
    // absent. The second tap on the same button goes through.
    Tap(g, "Panel/Btn_GiveUp");
    EXPECT_TRUE(dlg->ShowsGiveUpView());
    EXPECT_TRUE(Active(g, "Panel/Second"));
    EXPECT_FALSE(Active(g, "Panel/First"));
    EXPECT_EQ(TextOf(g, "Panel/Title/Text"), "放弃复活");
    // A streak of 7 is shown as 5: the label is capped at five wins.
    EXPECT_EQ(TextOf(g, "Panel/Second/PrepareStreak/Value"), "5连胜");
    EXPECT_FALSE(Active(g, "Panel/Second/RacingStreak"));
    Frames(30);
    ASSERT_TRUE(Shot("revive_give_up"));
    EXPECT_EQ(ui->GetPanel<UI_FailPanel>(UIConfig::UI_FailPanel), nullptr);
    Tap(g, "Panel/Btn_GiveUp");
    Frames(5);
    EXPECT_TRUE(ui->GetPanel<UI_FailPanel>(UIConfig::UI_FailPanel));
}

// No prepare info with a streak is set here, so there is nothing to warn of and a single tap leads
// to the fail screen.
TEST_F(PlayDialogs, GiveUpWithoutStreaksOpensTheFailScreenAtOnce) {
    Fail();
    auto* dlg = OpenRevive();
    ASSERT_TRUE(dlg);
    Tap(dlg->gameObject(), "Panel/Btn_GiveUp");
    Frames(5);
    EXPECT_TRUE(ui->GetPanel<UI_FailPanel>(UIConfig::UI_FailPanel));
}

TEST_F(PlayDialogs, HoldingAFingerDownFadesTheDialogOut) {
    Fail();
    auto* dlg = OpenRevive();
    ASSERT_TRUE(dlg);
    engine.RunFor(1.0);  // the opening animation
    eng::PointerEventData e;
    // The pointer handlers are called directly to control the length of the hold. Released after
    // 0.4 s the dialog stays, held for 0.6 s it hides, so the threshold lies between the two.
    dlg->OnPointerDown(e);
    engine.RunFor(0.4);
    dlg->OnPointerUp(e);
    EXPECT_FALSE(dlg->IsHidden());
    dlg->OnPointerDown(e);
    engine.RunFor(0.6);
    EXPECT_TRUE(dlg->IsHidden());
    // The bundle is switched off as soon as the dialog counts as hidden, while the alpha still
    // needs the next 0.3 s to reach 0. Release mirrors this: the bundle is back at once and the
    // alpha climbs to 1 afterwards.
    EXPECT_FALSE(Active(dlg->gameObject(), "Panel/First/Bundle"));
    engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(dlg->gameObject()->GetComponent<eng::CanvasGroup>()->alpha, 0);
    dlg->OnPointerUp(e);
    EXPECT_FALSE(dlg->IsHidden());
    EXPECT_TRUE(Active(dlg->gameObject(), "Panel/First/Bundle"));
    engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(dlg->gameObject()->GetComponent<eng::CanvasGroup>()->alpha, 1);
}

// ---- pause and leave ---------------------------------------------------------

TEST(PauseRouting, HomeByFirstMoveAndSpentEnergy) {
    using R = UI_PauseDialog::HomeRoute;
    // A first move outweighs the energy: once started, the route is AskToLeave whether or not
    // energy was spent. Spent energy matters only before the first move, where it separates
    // HomeWithEnergyBack from Home.
    struct Case {
        bool started, spent;
        R route;
    } cases[] = {{true, true, R::AskToLeave},
                 {true, false, R::AskToLeave},
                 {false, true, R::HomeWithEnergyBack},
                 {false, false, R::Home}};
    for (const Case& k : cases)
        EXPECT_EQ(UI_PauseDialog::RouteHome(k.started, k.spent), k.route) << k.started << k.spent;
    using L = UI_ExitDialog::Route;
    // The flag changes nothing on the way home; on a replay it chooses between the prepare dialog
    // and entering the game directly.
    EXPECT_EQ(UI_ExitDialog::RouteFor(UI_ExitDialog::kHome, true), L::Home);
    EXPECT_EQ(UI_ExitDialog::RouteFor(UI_ExitDialog::kHome, false), L::Home);
    EXPECT_EQ(UI_ExitDialog::RouteFor(UI_ExitDialog::kReplay, true), L::PrepareDialog);
    EXPECT_EQ(UI_ExitDialog::RouteFor(UI_ExitDialog::kReplay, false), L::EnterGame);
    EXPECT_EQ(UI_PauseDialog::SliderLevel(0, 0), 1);
    EXPECT_EQ(UI_PauseDialog::SliderLevel(1, 1), 3999);
    // The first slider at half adds 50 and the second adds 3900, although it is passed 2. The rows
    // above give the ends, 1 and 3999.
    EXPECT_EQ(UI_PauseDialog::SliderLevel(0.5f, 2), 50 + 3900);
}

TEST_F(PlayDialogs, PauseShownTwiceHoldsTheLevelOnce) {
    auto* dlg = Open<UI_PauseDialog>(UIConfig::UI_PauseDialog);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(game->Data().PauseCount, 1);
    // Opening the same panel again must not take a second hold on the level: one close gives back
    // one hold, so a count of 2 would leave the level paused for good.
    ASSERT_TRUE(Open<UI_PauseDialog>(UIConfig::UI_PauseDialog));
    EXPECT_EQ(game->Data().PauseCount, 1);
    Frames(30);
    ASSERT_TRUE(Shot("pause"));
    Tap(dlg->gameObject(), "Panel/Btn_Close");
    EXPECT_EQ(game->Data().PauseCount, 0);
    // The countdown runs in the Gaming state, so the state is set before time passes; the timer
    // dropping below 60 then proves that the pause was lifted.
    game->Data().State = S::Gaming;
    engine.RunFor(1.0);
    EXPECT_LT(game->Data().Timer, 60);  // the countdown runs again
}

TEST_F(PlayDialogs, PauseSwitchesStoreAndMusicStops) {
    // All three switches start on, so a tap must turn its own setting off, and vibrate, which is
    // not tapped, must stay on.
    data().music = data().sound = data().vibrate = true;
    auto* dlg = Open<UI_PauseDialog>(UIConfig::UI_PauseDialog);
    ASSERT_TRUE(dlg);
    eng::GameObject* g = dlg->gameObject();
    EXPECT_EQ(TextOf(g, "Panel/Music/Name"), "音乐");
    EXPECT_EQ(TextOf(g, "Panel/Vibrate/Name"), "震动");
    Tap(g, "Panel/Sound/Btn_Switch");
    EXPECT_FALSE(data().sound);
    EXPECT_FALSE(Active(g, "Panel/Sound/Btn_Switch/On"));
    Tap(g, "Panel/Music/Btn_Switch");
    EXPECT_FALSE(data().music);
    EXPECT_TRUE(data().vibrate);
    EXPECT_FALSE(Active(g, "Panel/Debug"));  // not a debug id
}

// Energy back when going home before the first move, by how the level was entered.
TEST_F(PlayDialogs, HomeBeforeTheFirstMoveGivesBackOnlyTheEnergyThisLevelTook) {
    // Entering through App::EnterGame takes energy and LoadLevel does not, so the way in decides
    // what can be refunded. With finite energy, 3 becomes 2 on entry and 3 again on going home;
    // the other two rows took nothing and get nothing back.
    struct Case {
        const char* name;
        bool infinite, viaEnergyCheck;
        int back;
    } cases[] = {{"entered with energy", false, true, 1},
                 {"under infinite energy", true, true, 0},
                 {"loaded straight on", false, false, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Energy is reset for each row because the rows share one fixture and the previous row has
        // already changed it.
        power->m_PowerInfo->isInfinite = k.infinite;
        power->m_PowerInfo->power = 3;
        if (k.viaEnergyCheck)
            App::EnterGame(PrepareInfo{});
        else
            app->LoadLevel(1, PrepareInfo{});
        Frames(3);
        // Read after entry, so the comparison below measures the refund alone and not the cost of
        // entering.
        const int energy = power->GetPower();
        auto* dlg = Open<UI_PauseDialog>(UIConfig::UI_PauseDialog);
        ASSERT_TRUE(dlg);
        Tap(dlg->gameObject(), "Panel/Btn_Home");
        Frames(3);
        EXPECT_EQ(power->GetPower(), energy + k.back);
        EXPECT_EQ(ui->GetPanel<UI_ExitDialog>(UIConfig::UI_ExitDialog), nullptr);
    }
}

TEST_F(PlayDialogs, HomeAfterTheFirstMoveAsksFirstAndEndsTheStreakOnce) {
    // Gaming stands for a first move already made, which sends the home button to the leave
    // dialog. Two streaks are set up: the stored one of 4, which leaving ends, and the level's own
    // 8, which the dialog shows capped at 5.
    game->Data().State = S::Gaming;
    items->info().winStreak = 4;
    PrepareInfo info;
    info.winningStreak = 8;
    game->SetPrepareInfo(info);
    const int energy = power->GetPower();
    auto* pause = Open<UI_PauseDialog>(UIConfig::UI_PauseDialog);
    ASSERT_TRUE(pause);
    Tap(pause->gameObject(), "Panel/Btn_Home");
    Frames(5);
    auto* leave = ui->GetPanel<UI_ExitDialog>(UIConfig::UI_ExitDialog);
    ASSERT_TRUE(leave);
    // Pause gives its hold back as it closes and the leave dialog takes one of its own. A 0 would
    // let the level run behind the question, a 2 would outlast it.
    EXPECT_EQ(game->Data().PauseCount, 1);  // pause closed, leave opened
    eng::GameObject* g = leave->gameObject();
    EXPECT_EQ(TextOf(g, "Panel/Title/Text"), "返回主页");
    EXPECT_EQ(TextOf(g, "Panel/Btn_Execute/Label"), "返回主页");
    EXPECT_EQ(TextOf(g, "Panel/PrepareStreak/Value"), "5连胜");
    EXPECT_FALSE(Active(g, "Panel/RacingStreak"));
    Frames(30);
    ASSERT_TRUE(Shot("leave"));
    EXPECT_EQ(items->GetWinStreak(), 4);  // nothing ends before the way home is taken
    Tap(g, "Panel/Btn_Execute");
    EXPECT_EQ(items->GetWinStreak(), 0);
    Frames(3);
    EXPECT_TRUE(ui->GetPanel<UIPanel>(UIConfig::UI_HomePanel));
    EXPECT_EQ(power->GetPower(), energy);  // no energy back after a move
}

TEST_F(PlayDialogs, RestartWithoutEnergyKeepsTheStreakAndCloseResumes) {
    game->Data().State = S::Gaming;
    items->info().winStreak = 4;
    // Infinite energy is switched off as well, since a power of 0 blocks a restart only when
    // energy is finite.
    power->m_PowerInfo->isInfinite = false;
    power->m_PowerInfo->power = 0;
    // The 0 in the panel data selects the restart form of this dialog, as the title confirms.
    auto* leave = Open<UI_ExitDialog>(UIConfig::UI_ExitDialog, std::make_shared<PanelData<int>>(0));
    ASSERT_TRUE(leave);
    EXPECT_EQ(TextOf(leave->gameObject(), "Panel/Title/Text"), "重新开始");
    Tap(leave->gameObject(), "Panel/Btn_Execute");  // the energy dialog instead of a restart
    Frames(3);
    // Being refused for lack of energy must have no side effects: no level is loaded and the
    // streak survives, because it ends with the restart itself and not with the tap.
    EXPECT_EQ(levelsLoaded, 0);
    EXPECT_EQ(items->GetWinStreak(), 4);
    Tap(leave->gameObject(), "Panel/Btn_Close");
    Frames(2);
    EXPECT_EQ(items->GetWinStreak(), 4);
    EXPECT_EQ(game->Data().PauseCount, 0);

    // With energy the restart happens, and the streak ends then.
    power->m_PowerInfo->power = 2;
    auto* again = Open<UI_ExitDialog>(UIConfig::UI_ExitDialog, std::make_shared<PanelData<int>>(0));
    ASSERT_TRUE(again);
    Tap(again->gameObject(), "Panel/Btn_Execute");
    Frames(5);
    EXPECT_EQ(levelsLoaded, 1);
    EXPECT_EQ(items->GetWinStreak(), 0);
    // The restart costs one energy, 2 to 1.
    EXPECT_EQ(power->GetPower(), 1);
}

// ---- prop purchase -----------------------------------------------------------

TEST_F(PlayDialogs, HammerPackForExactlyItsPrice) {
    // The price is read from the configuration, so the test holds for whatever price is set there.
    const int price = config->GetPropInfo(3003).packPrice;
    // The balance is made equal to the price: the purchase must go through and leave 0, which a
    // strict comparison would refuse.
    items->AddCoin(price - items->GetCoin());
    const int hammers = items->GetPropCount(3003);
    auto* dlg =
        Open<UI_PropDialog>(UIConfig::UI_PropDialog, std::make_shared<PanelData<int>>(3003));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(game->Data().PauseCount, 1);
    eng::GameObject* g = dlg->gameObject();
    EXPECT_EQ(TextOf(g, "Panel/Title/Text"), config->GetPropInfo(3003).name);
    EXPECT_EQ(TextOf(g, "Panel/Btn_Buy/Price"), "X" + std::to_string(price));
    Frames(30);
    ASSERT_TRUE(Shot("prop_dialog"));
    Tap(g, "Panel/Btn_Buy");
    EXPECT_EQ(items->GetCoin(), 0);
    // One pack holds three hammers, counted on top of those already owned.
    EXPECT_EQ(items->GetPropCount(3003), hammers + 3);
    Frames(2);
    EXPECT_EQ(game->Data().PauseCount, 0);
}

TEST_F(PlayDialogs, PropPackShortOfCoinsBuysNothingAndTurnsWhiteWhenCoinsArrive) {
    // Adding the negative of the balance empties it.
    items->AddCoin(-items->GetCoin());
    auto* dlg =
        Open<UI_PropDialog>(UIConfig::UI_PropDialog, std::make_shared<PanelData<int>>(3002));
    ASSERT_TRUE(dlg);
    auto* price = dlg->gameObject()->Find("Panel/Btn_Buy/Price")->GetComponent<eng::Text>();
    EXPECT_EQ(price->color(), (eng::Color{1, 0, 0, 1}));
    Tap(dlg->gameObject(), "Panel/Btn_Buy");
    EXPECT_EQ(items->GetPropCount(3002), 0);
    // The refused purchase leaves the dialog open, so the player can get coins and buy from the
    // same dialog; the label read at the end belongs to it.
    ASSERT_TRUE(ui->GetPanel<UI_PropDialog>(UIConfig::UI_PropDialog));
    items->AddCoin(5000);
    ServicesTest::events->ExecuteOnCoinChangedEvent();
    EXPECT_EQ(price->color(), eng::Color::White());
}

}  // namespace

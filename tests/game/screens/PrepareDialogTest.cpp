// The prepare dialog, its booster cards and its tutorial, and the fail
// screen's cards, through the panel manager with their shipped layouts.
#include <gtest/gtest.h>

#include <optional>

#include "core/App.h"
#include "core/AppGates.h"
#include "core/PrepareInfo.h"
#include "engine/ui/Image.h"
#include "game/screens/UI_FailPanel.h"
#include "game/screens/UI_GamePrepareAnim.h"
#include "game/screens/UI_PrepareDialog.h"
#include "game/screens/UI_PrepareItem.h"
#include "game/screens/UI_PrepareTutorial.h"
#include "meta/ScreenFixture.h"

namespace {

// Covers what the player picks before a level and what the level then receives. The first three
// tests feed tables to pure rules: the streak bonus, a card's state, and the streak picture with
// its bar. The rest open the dialogs for real, select cards, tap play or replay, and inspect the
// PrepareInfo that arrives at a captured start hook, together with the energy and boosters spent.
// Card and tutorial behaviour depends on the stored tutorial flag and level, so a test sets these
// before it opens a dialog.
TEST(PrepareInfoStreak, BonusTable) {
    struct Case {
        const char* name;
        // Bonuses grow with the streak and stop at five: 3 wins give 2 sandglasses and 1 thunder,
        // 5 give 3 and 2, and 7 give the same as 5. Zero and negative streaks give nothing.
        int streak, sandglass, thunder;
    } cases[] = {{"negative", -2, 0, 0}, {"none", 0, 0, 0}, {"one", 1, 1, 0},  {"two", 2, 2, 0},
                 {"three", 3, 2, 1},     {"four", 4, 2, 2}, {"five", 5, 3, 2}, {"seven", 7, 3, 2}};
    for (const Case& c : cases) {
        AppGates::sIsWinStreakOpen = [] { return true; };
        PrepareInfo info(false, false, c.streak);
        EXPECT_EQ(info.GetSandglassByWinningStreak(), c.sandglass) << c.name;
        EXPECT_EQ(info.GetFlyingThunderByWinningStreak(), c.thunder) << c.name;
        // The gate closes after the info was built and the bonus still drops to 0, so it is
        // consulted on each query and not fixed in the constructor.
        AppGates::sIsWinStreakOpen = [] { return false; };
        EXPECT_EQ(info.GetSandglassByWinningStreak(), 0) << c.name << " closed";
        EXPECT_EQ(info.GetFlyingThunderByWinningStreak(), 0) << c.name << " closed";
    }
    // The gate is a static hook; left as it is, the closed one would leak into later tests of the
    // same run.
    AppGates::Reset();
}

// The order of precedence is tutorial, then infinite, then count. During the tutorial a card is
// Normal even with none owned, so it can be picked; outside it, a running infinite booster hides
// the count.
TEST(PrepareItemState, FromTutorialInfiniteAndCount) {
    using S = UI_PrepareItem::ItemState;
    struct Case {
        const char* name;
        bool tutorial, infinite;
        int count;
        S want;
    } cases[] = {
        {"none owned", false, false, 0, S::Zero},
        {"some owned", false, false, 3, S::Normal},
        {"infinite running", false, true, 0, S::Infinity},
        {"infinite beats the count", false, true, 2, S::Infinity},
        {"tutorial with none", true, false, 0, S::Normal},
        {"tutorial while infinite", true, true, 1, S::Normal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI_PrepareItem::StateFor(c.tutorial, c.infinite, c.count), c.want) << c.name;
}

TEST(PrepareDialogStreak, PictureAndBar) {
    // The bar fills by fifths, so 3 wins give 0.6 and 5 or more give 1. The picture follows the
    // streak and stops at 5. A locked streak keeps its picture but empties the bar: 3 wins,
    // picture 3, fill 0.
    struct Case {
        const char* name;
        int streak;
        bool open;
        int sprite;
        float fill;
    } cases[] = {{"none", 0, true, 0, 0}, {"three", 3, true, 3, 0.6f}, {"four", 4, true, 4, 0.8f},
                 {"five", 5, true, 5, 1}, {"nine", 9, true, 5, 1},     {"locked", 3, false, 3, 0}};
    for (const Case& c : cases) {
        auto v = UI_PrepareDialog::StreakViewFor(c.streak, c.open, 6);
        EXPECT_EQ(v.sprite, c.sprite) << c.name;
        EXPECT_FLOAT_EQ(v.fill, c.fill) << c.name;
    }
}

// Gives the tests an App whose level start is captured instead of played, so that the choice made
// in a dialog can be read from started and startedLevel.
class PrepareScreens : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        app = Make<App>("App");
        App::sLevelHooks.createLevelObject = [] { return eng::GameObject::Create("Level"); };
        // The hook is a coroutine that notes its arguments and ends at once; a test therefore runs
        // a few frames after tapping play before it looks at started.
        App::sLevelHooks.startGame = [this](eng::GameObject*, int level,
                                            PrepareInfo info) -> eng::Routine {
            started = info;
            startedLevel = level;
            co_return;
        };
        // Level 20 is below 66, where the win streak opens, so the streak is locked unless a test
        // raises the level.
        DataMgr::SetLevel(20);
        Frames(1);
    }
    // The start hook captures this fixture, so it must not outlast it.
    void TearDown() override { App::sLevelHooks = {}; }

    // Returns null when the dialog has no card for the id, which lets a test assert on it before
    // reading texts from it.
    eng::GameObject* Card(UI_PrepareDialog* d, RewardID id) {
        UI_PrepareItem* item = d->Item(id);
        return item ? item->gameObject() : nullptr;
    }

    App* app = nullptr;
    // Empty until a level is started, which tells "never started" apart from "started with nothing
    // selected".
    std::optional<PrepareInfo> started;
    int startedLevel = 0;
};

TEST_F(PrepareScreens, CardsShowPlusCountOrCountdown) {
    // Without this flag the first opening runs the tutorial, which hands out boosters and would
    // upset the counts set here.
    DataMgr::GameData().userItemInfo.finishedPrepareTutorial = true;
    items->info().propSandglass = 0;
    items->info().propFlyingThunder = 2;
    auto* d = Open<UI_PrepareDialog>(UIConfig::UI_PrepareDialog);
    ASSERT_TRUE(d);
    EXPECT_EQ(TextOf(d->gameObject(), "Panel/Title/Text"), "关卡 20");
    eng::GameObject* sand = Card(d, RewardID::Prop_Sandglass);
    eng::GameObject* thunder = Card(d, RewardID::Prop_FlyingThunder);
    ASSERT_TRUE(sand && thunder);
    EXPECT_EQ(TextOf(sand, "Finity/NumInfo/Count"), "+");
    EXPECT_EQ(TextOf(thunder, "Finity/NumInfo/Count"), "2");
    // Selecting shows the check mark in place of the count.
    thunder->GetComponent<UI_PrepareItem>()->Btn_Click();
    EXPECT_TRUE(Active(thunder, "Gou"));
    EXPECT_FALSE(Active(thunder, "Finity/NumInfo"));
    // Buying one while the dialog is open: the card shows it, unselected.
    items->AddProp(3005, 1);
    EXPECT_EQ(d->Item(RewardID::Prop_Sandglass)->itemState(), UI_PrepareItem::ItemState::Normal);
    EXPECT_EQ(TextOf(sand, "Finity/NumInfo/Count"), "1");
    EXPECT_FALSE(d->Item(RewardID::Prop_Sandglass)->selected());
    // An infinite sandglass: selected, counting down, taps ignored.
    items->AddProp(3006, 1);
    UI_PrepareItem* s = d->Item(RewardID::Prop_Sandglass);
    EXPECT_EQ(s->itemState(), UI_PrepareItem::ItemState::Infinity);
    EXPECT_TRUE(s->selected());
    EXPECT_TRUE(Active(sand, "Infinite"));
    EXPECT_EQ(TextOf(sand, "Infinite/RestTime"), "01:00");
    // An infinite booster is always used, so its card selects itself and this tap must not switch
    // it off.
    s->Btn_Click();
    EXPECT_TRUE(s->selected());
    Frames(30);
    ASSERT_TRUE(Shot("prepare_cards"));
    // When it runs out the card falls back to the count, unselected.
    engine.RunFor(62.5);
    EXPECT_EQ(s->itemState(), UI_PrepareItem::ItemState::Normal);
    EXPECT_FALSE(s->selected());
    EXPECT_TRUE(Active(sand, "Finity/NumInfo"));
}

TEST_F(PrepareScreens, LockedStreakShowsItsLevelAndAnEmptyBar) {
    DataMgr::GameData().userItemInfo.finishedPrepareTutorial = true;
    // A stored streak of 3 would fill the bar to 0.6 if the feature were open, so the 0 below
    // comes from the lock and not from a missing streak.
    items->info().winStreak = 3;
    auto* d = Open<UI_PrepareDialog>(UIConfig::UI_PrepareDialog);
    ASSERT_TRUE(d);
    EXPECT_TRUE(Active(d->gameObject(), "Panel/WinStreak/Locked"));
    EXPECT_EQ(TextOf(d->gameObject(), "Panel/WinStreak/Locked/Text"), "(66关解锁)");
    auto* fill = d->gameObject()->Find("Panel/WinStreak/Bar/Fill")->GetComponent<eng::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
}

TEST_F(PrepareScreens, OpenStreakFillsTheBar) {
    DataMgr::GameData().userItemInfo.finishedPrepareTutorial = true;
    // Level 70 is past the unlock at 66; with the same streak of 3 the bar now shows 3 of 5.
    DataMgr::SetLevel(70);
    items->info().winStreak = 3;
    auto* d = Open<UI_PrepareDialog>(UIConfig::UI_PrepareDialog);
    ASSERT_TRUE(d);
    EXPECT_FALSE(Active(d->gameObject(), "Panel/WinStreak/Locked"));
    auto* fill = d->gameObject()->Find("Panel/WinStreak/Bar/Fill")->GetComponent<eng::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);
    Frames(30);
    ASSERT_TRUE(Shot("prepare_streak"));
}

TEST_F(PrepareScreens, PlaySpendsEnergyAndTheSelectedBoosters) {
    DataMgr::GameData().userItemInfo.finishedPrepareTutorial = true;
    // Both boosters are owned but one is selected: the sandglass drops from 2 to 1 and the thunder
    // stays at 1, so owning a booster is not enough to spend it.
    items->info().propSandglass = 2;
    items->info().propFlyingThunder = 1;
    items->info().winStreak = 1;
    const int energy = power->GetPower();
    auto* d = Open<UI_PrepareDialog>(UIConfig::UI_PrepareDialog);
    ASSERT_TRUE(d);
    Card(d, RewardID::Prop_Sandglass)->GetComponent<UI_PrepareItem>()->Btn_Click();
    Tap(d->gameObject(), "Panel/Btn_Play");
    Frames(3);
    ASSERT_TRUE(started);
    EXPECT_EQ(startedLevel, 20);
    EXPECT_TRUE(started->sandglass);
    EXPECT_FALSE(started->flyingThunder);
    EXPECT_EQ(started->winningStreak, 1);
    EXPECT_EQ(items->GetPropCount(3005), 1);
    EXPECT_EQ(items->GetPropCount(3007), 1);
    EXPECT_EQ(power->GetPower(), energy - 1);
    EXPECT_EQ(ui->GetPanel<UI_PrepareDialog>(UIConfig::UI_PrepareDialog), nullptr);
}

TEST_F(PrepareScreens, FirstDialogRunsTheTutorialAndGivesItsGifts) {
    items->info().propSandglass = 0;
    items->info().propFlyingThunder = 0;
    // With no energy the play step would be refused, so this start also proves that the tutorial
    // supplies the one it needs.
    power->m_PowerInfo->power = 0;
    auto* d = Open<UI_PrepareDialog>(UIConfig::UI_PrepareDialog);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isTutorial());
    EXPECT_EQ(items->GetPropCount(3005), 1);  // one of each to pick
    EXPECT_EQ(items->GetPropCount(3007), 1);
    engine.RunFor(0.6);  // the opening animation, then the tutorial opens
    auto* tut = ui->GetPanel<UI_PrepareTutorial>(UIConfig::UI_PrepareTutorial);
    ASSERT_TRUE(tut);
    Frames(10);
    ASSERT_TRUE(Shot("prepare_tutorial_0"));
    // One button serves all three steps and acts by the tutorial index: it picks the sandglass,
    // then the thunder, then starts the level.
    Tap(tut->gameObject(), "Btn_UnMask");
    EXPECT_TRUE(d->Item(RewardID::Prop_Sandglass)->selected());
    EXPECT_EQ(tut->tutorialIndex(), 1);
    Tap(tut->gameObject(), "Btn_UnMask");
    EXPECT_TRUE(d->Item(RewardID::Prop_FlyingThunder)->selected());
    Frames(5);
    ASSERT_TRUE(Shot("prepare_tutorial_2"));
    Tap(tut->gameObject(), "Btn_UnMask");
    Frames(3);
    ASSERT_TRUE(started);
    EXPECT_TRUE(started->sandglass);
    EXPECT_TRUE(started->flyingThunder);
    EXPECT_EQ(power->GetPower(), 0);  // topped up by one, then spent
    // Spent one of each, then given one of each and 15 minutes of both infinite ones.
    EXPECT_EQ(items->GetPropCount(3005), 1);
    EXPECT_EQ(items->GetPropCount(3007), 1);
    EXPECT_TRUE(items->IsInfinitePrepareProp(3005));
    EXPECT_TRUE(items->IsInfinitePrepareProp(3007));
    EXPECT_TRUE(DataMgr::GameData().userItemInfo.finishedPrepareTutorial);
    EXPECT_FALSE(App::IsPrepareTutorial());
    Frames(2);
    EXPECT_EQ(ui->GetPanel<UI_PrepareTutorial>(UIConfig::UI_PrepareTutorial), nullptr);
    EXPECT_EQ(ui->GetPanel<UI_PrepareDialog>(UIConfig::UI_PrepareDialog), nullptr);
}

// The replay must build its info from the cards as they stand but with the streak already ended: 4
// stored wins arrive as 0, while the chosen sandglass is passed on and spent, 1 to 0.
TEST_F(PrepareScreens, FailReplayPassesTheCardsChoiceWithTheStreakEnded) {
    DataMgr::GameData().userItemInfo.finishedPrepareTutorial = true;
    items->info().propSandglass = 1;
    items->info().winStreak = 4;
    auto* fail = Open<UI_FailPanel>(UIConfig::UI_FailPanel);
    ASSERT_TRUE(fail);
    eng::GameObject* g = fail->gameObject();
    EXPECT_TRUE(Active(g, "Panel/Prepare"));
    ASSERT_TRUE(fail->Item(RewardID::Prop_Sandglass));
    ASSERT_TRUE(fail->Item(RewardID::Prop_FlyingThunder));
    fail->Item(RewardID::Prop_Sandglass)->Btn_Click();
    Frames(30);
    ASSERT_TRUE(Shot("fail_prepare"));
    Tap(g, "Panel/Prepare/Btn_Replay_Prepare");
    Frames(3);
    ASSERT_TRUE(started);
    EXPECT_TRUE(started->sandglass);
    EXPECT_FALSE(started->flyingThunder);
    EXPECT_EQ(started->winningStreak, 0);
    EXPECT_EQ(items->GetPropCount(3005), 0);
}

TEST_F(PrepareScreens, BoosterPanelDropsTheParachuteAndReportsWhereTheIconsEnded) {
    auto data = std::make_shared<UI_GamePrepareAnimData>();
    // A streak of 3 earns two sandglasses and one thunder, as in the bonus table; the plain counts
    // beneath are boosters brought along besides these.
    data->WinningStreak = 3;
    data->SandglassWSCount = 2;
    data->FlyingThunderWSCount = 1;
    data->SandglassCount = 1;
    data->FlyingThunderCount = 1;
    int ends = 0;
    eng::Vec3 parachute, sandglass, thunder;
    // Writes into locals of this test, so the animation has to finish before the test returns. The
    // counter would reveal a second report.
    data->OnAnimeEnd = [&](eng::Vec3 p, eng::Vec3 s, eng::Vec3 t) {
        ++ends;
        parachute = p, sandglass = s, thunder = t;
    };
    auto* anim = Open<UI_GamePrepareAnim>(UIConfig::UI_GamePrepareAnim, data);
    ASSERT_TRUE(anim);
    eng::GameObject* g = anim->gameObject();
    // Timed to look while the parachute still hangs with the badge for three wins. The end is
    // reported within the next 2 s, and 1.6 s later the panel has closed by itself.
    engine.RunFor(2.2);
    EXPECT_TRUE(Active(g, "Parachute/Streak/LS3"));
    EXPECT_FALSE(Active(g, "Parachute/Streak/LS2"));
    ASSERT_TRUE(Shot("prepare_anim"));
    engine.RunFor(2.0);
    EXPECT_EQ(ends, 1);
    // The sandglass came in on the left, the thunder on the right, under the parachute.
    EXPECT_LT(sandglass.x, thunder.x);
    EXPECT_GT(parachute.y, sandglass.y);
    engine.RunFor(1.6);
    EXPECT_EQ(ui->GetPanel<UI_GamePrepareAnim>(UIConfig::UI_GamePrepareAnim), nullptr);
}

}  // namespace

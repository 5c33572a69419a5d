// The home page's arrival effects: the badge flight after a level that
// changed the pass, and the reward jumps ("+200" into the saving pot, "+1"
// for the race).
#include "core/App.h"
#include "core/DontDestroy.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "meta/ScreenFixture.h"
#include "meta/home/HomeBoxEffect.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_BadgeFlyAnim.h"
#include "meta/home/UI_HomePanel.h"
#include "net/OnlineConfig.h"

namespace {

// Checks when the home page plays its arrival effects and where they land. The first two tests
// feed plain values to the deciding functions; the screen tests open the home panel with a From
// value, let frames pass and look for the flight panel or for HomeBoxEffect children of the page.
// The state an effect depends on, such as the badge snapshot, the pot's config or the pending race
// count, has to be set before the opening or check that reads it. In the table, grade 3 with 0
// badges plays although the count fell from 5, so a new grade is enough.
TEST(HomeEffects, WhenTheBadgeFlightPlays) {
    struct Case {
        const char* name;
        bool fromGame, open;
        int grade, count;  // now; on play the grade was 2 with 5 badges
        bool plays;
    };
    const Case cases[] = {
        {"a badge more", true, true, 2, 6, true},     {"a grade more", true, true, 3, 0, true},
        {"nothing changed", true, true, 2, 5, false}, {"from boot", false, true, 2, 6, false},
        {"pass not open", true, false, 2, 6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI_BadgeFlyAnim::ShouldPlay(c.fromGame, c.open, 2, 5, c.grade, c.count), c.plays)
            << c.name;
}

// The pot needs a win and an open pot. The race needs a win, a race under way and a pending count
// above 0; one row breaks each condition in turn.
TEST(HomeEffects, WhenTheJumpsPlay) {
    EXPECT_TRUE(HomePage::ShowsSavingPotAnim(From::GameWin, true));
    EXPECT_FALSE(HomePage::ShowsSavingPotAnim(From::GameWin, false));
    EXPECT_FALSE(HomePage::ShowsSavingPotAnim(From::GameFailed, true));
    EXPECT_TRUE(HomePage::ShowsRacingAnim(From::GameWin, NewRaceState::UnderWay, 1));
    EXPECT_FALSE(HomePage::ShowsRacingAnim(From::GameWin, NewRaceState::UnderWay, 0));
    EXPECT_FALSE(HomePage::ShowsRacingAnim(From::GameWin, NewRaceState::Reset, 1));
    EXPECT_FALSE(HomePage::ShowsRacingAnim(From::Boot, NewRaceState::UnderWay, 1));
    // The curve starts where the hop ends, with its handles 100 above both ends.
    const HomeBoxEffect::Curve c = HomeBoxEffect::CurveTo({-300, 400});
    // The end is (-300, 400) and the hop ends at y 50, so the handles come out at 50 + 100 = 150
    // and 400 + 100 = 500, the second straight above the end.
    EXPECT_EQ(c.s.x, 0);
    EXPECT_EQ(c.s.y, 50);
    EXPECT_EQ(c.c1.y, 150);
    EXPECT_EQ(c.c2.x, -300);
    EXPECT_EQ(c.c2.y, 500);
    EXPECT_EQ(c.e.y, 400);
}

class HomeEffectsScreen : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Creates the shell only when there is none yet, so an existing one is kept.
        if (!App::Instance()) App::CreateShell();
        Frames(3);
    }
    // The origin travels in the panel data and decides which effects may start. Two frames are
    // enough for the page to exist and its effects to be attached.
    UI_HomePanel* OpenHome(From from) {
        auto* home =
            Open<UI_HomePanel>(UIConfig::UI_HomePanel, std::make_shared<PanelData_Home>(from));
        Frames(2);
        return home;
    }
    // Looks at the page's direct children only. Objects already marked for destruction can still
    // be in that list, so they are skipped, otherwise a finished effect would be counted.
    static std::vector<HomeBoxEffect*> Effects(UI_HomePanel* home) {
        std::vector<HomeBoxEffect*> out;
        for (const auto& child : home->homePage()->gameObject()->children())
            if (auto* fx = child->GetComponent<HomeBoxEffect>(); fx && !child->IsDestroying())
                out.push_back(fx);
        return out;
    }
    // Gives config and saved record the same activity id, 2, with a window over March 2026. The
    // config is static and outlasts the test, so the tests that call this also call ResetStatics.
    void OpenPot() {
        OnlineConfig c;
        c.piggyBankID = 2;
        c.piggyBankStartTime = "2026-03-01 00:00:00";
        c.piggyBankEndTime = "2026-03-31 23:59:59";
        DontDestroy::SetOnlineConfig(c);
        data().savingPotInfo.curActivityId = 2;
    }
};

TEST_F(HomeEffectsScreen, BadgesFlyToThePassAfterALevelThatEarnedThem) {
    DataMgr::SetLevel(40);
    // Takes the current grade with one badge fewer, so the arrival sees exactly one badge earned.
    // It must be written before OpenHome, which compares it with the present count.
    App::Instance()->badgeInfoOnPlay = {badge->GetGrade(), badge->GetBadgetCount() - 1};
    UI_HomePanel* home = OpenHome(From::GameWin);
    ASSERT_TRUE(home);
    Frames(10);
    auto* fly = ui->GetPanel<UI_BadgeFlyAnim>(UIConfig::UI_BadgeFlyAnim);
    ASSERT_TRUE(fly);
    EXPECT_TRUE(fly->gameObject()->activeInHierarchy());
    // Grown to three quarters before they leave.
    Frames(20);
    EXPECT_NEAR(fly->gameObject()->children().front()->transform()->localScale().x, 0.75f, 1e-3f);
    ASSERT_TRUE(Shot("badge_fly"));
    // Duration is in seconds, so it is multiplied by 60 to get frames; the 10 extra cover the
    // fraction lost in the cast.
    Frames(static_cast<int>(UI_CoinFlyAnim::Duration(7) * 60) + 10);
    // Landed: the flight's panel is hidden or already gone (never read it through `fly`).
    auto* after = ui->GetPanel<UI_BadgeFlyAnim>(UIConfig::UI_BadgeFlyAnim);
    EXPECT_TRUE(!after || !after->gameObject()->activeInHierarchy());
}

TEST_F(HomeEffectsScreen, NoBadgeFlightWhenThePassDidNotChange) {
    DataMgr::SetLevel(40);
    // Same level as in the test above, so the pass is open and only the unchanged count can hold
    // the flight back.
    App::Instance()->badgeInfoOnPlay = {badge->GetGrade(), badge->GetBadgetCount()};
    OpenHome(From::GameWin);
    Frames(10);
    EXPECT_EQ(ui->GetPanel<UI_BadgeFlyAnim>(UIConfig::UI_BadgeFlyAnim), nullptr);
}

TEST_F(HomeEffectsScreen, TwoHundredCoinsJumpIntoTheSavingPotAfterAWin) {
    OpenPot();
    DataMgr::SetLevel(50);
    UI_HomePanel* home = OpenHome(From::GameWin);
    ASSERT_TRUE(home);
    auto effects = Effects(home);
    ASSERT_EQ(effects.size(), 1u);
    HomeBoxEffect* fx = effects[0];
    eng::GameObject* g = fx->gameObject();
    EXPECT_EQ(TextOf(g, "Count"), "+200");
    Frames(40);
    ASSERT_TRUE(Shot("saving_pot_jump"));
    // With the 40 frames already run, this ends about 40 frames after the landing. That is less
    // than the 60 for which the effect stays, so g can still be read below.
    Frames(static_cast<int>(HomeBoxEffect::Duration() * 60));
    // It ends on the pot button and is gone a second later.
    eng::Transform* pot = home->homePage()->gameObject()->Find("Btn_SavingPot")->transform();
    EXPECT_NEAR(g->transform()->position().x, pot->position().x, 0.5f);
    EXPECT_NEAR(g->transform()->position().y, pot->position().y, 0.5f);
    EXPECT_EQ(g->GetComponent<eng::CanvasGroup>()->alpha, 0);
    // About 40 + 70 = 110 frames after the landing, well past the second it stays; g must not be
    // read any more.
    Frames(70);
    EXPECT_TRUE(Effects(home).empty());
    DontDestroy::ResetStatics();
}

TEST_F(HomeEffectsScreen, NoPotJumpAfterAFailOrWithThePotClosed) {
    OpenPot();
    DataMgr::SetLevel(50);
    EXPECT_TRUE(Effects(OpenHome(From::GameFailed)).empty());
    // Closes the pot through the config alone; the saved record still holds activity 2, so a win
    // with that record must not be enough.
    DontDestroy::ResetStatics();
    EXPECT_TRUE(Effects(OpenHome(From::GameWin)).empty());
}

TEST_F(HomeEffectsScreen, APendingRaceWinJumpsAsPlusOne) {
    // Arriving from boot starts no jump of its own, so the effects counted below come from the
    // direct calls.
    UI_HomePanel* home = OpenHome(From::Boot);
    ASSERT_TRUE(home);
    // CheckRacingAnim isn't passed the pending count but reads it from this shared record: 0 gives
    // no effect, 1 gives one.
    RacingMgr::raceInfo().newState = 0;
    home->homePage()->CheckRacingAnim(From::GameWin, NewRaceState::UnderWay);
    EXPECT_TRUE(Effects(home).empty());
    RacingMgr::raceInfo().newState = 1;
    home->homePage()->CheckRacingAnim(From::GameWin, NewRaceState::UnderWay);
    auto effects = Effects(home);
    ASSERT_EQ(effects.size(), 1u);
    eng::GameObject* g = effects[0]->gameObject();
    EXPECT_EQ(TextOf(g, "Count"), "+1");
    EXPECT_FALSE(Active(g, "Icon"));
    EXPECT_FLOAT_EQ(effects[0]->GetTextUI()->transform()->localScale().x, 1.8f);
    // An icon shows again when one is given.
    auto coin = std::dynamic_pointer_cast<eng::Sprite>(catalog.Find("sprites/icons/coin"));
    effects[0]->Init(coin, "+1");
    EXPECT_TRUE(Active(g, "Icon"));
    EXPECT_EQ(g->Find("Icon")->GetComponent<eng::Image>()->sprite(), coin);
    // Begun away from the page's origin, it still ends on the play button.
    Frames(static_cast<int>(HomeBoxEffect::Duration() * 60) + 2);
    eng::Transform* play = home->homePage()->gameObject()->Find("Btn_Play")->transform();
    EXPECT_NEAR(g->transform()->position().x, play->position().x, 0.5f);
    EXPECT_NEAR(g->transform()->position().y, play->position().y, 0.5f);
}

}  // namespace

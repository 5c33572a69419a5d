// The race screens over the shipped layouts: the board's numbers and heads by
// the race state, the climb and fall of a pending result, the prize paid
// once per race, the matching screen joining the race, the cool-down and the
// finished notice.
#include "assets/SpriteMgr.h"
#include "core/DontDestroy.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "meta/ScreenFixture.h"
#include "meta/racing/RaceHead.h"
#include "meta/racing/RacingDialogs.h"
#include "meta/racing/RacingScreens.h"
#include "meta/racing/UI_RaceMatch.h"
#include "meta/racing/UI_RacingUnderWay.h"
#include "meta/racing/UI_RacingWin.h"

namespace {

// Milliseconds, the unit of the wall clock and of the times stored in RaceInfo.
constexpr int64_t kMin = 60'000;
// A field of racers left after each step: 100 at the start, 12 at the end.
const std::vector<int> kField{100, 90, 81, 70, 62, 50, 41, 33, 24, 18, 12};

// The step is the win count plus one for a pending result, whether won or lost, and it indexes the
// field: 3 wins and -1 give step 4, and entry 4 of kField is 62. The list therefore needs eleven
// entries, for steps 0 to 10.
TEST(RaceBoardNumbers, CountAPendingResultAsAStep) {
    struct Case {
        const char* name;
        int wins, result, steps, racers;
    };
    const Case cases[] = {
        {"just joined", 0, 0, 0, 100},
        {"nine wins, nothing pending", 9, 0, 9, 18},
        {"pending tenth win", 9, 1, 10, 12},
        {"pending loss at step four", 3, -1, 4, 62},
    };
    for (const Case& c : cases) {
        RaceInfo info;
        info.personList = kField;
        info.winCount = c.wins;
        const auto n = UI_RacingUnderWay::NumbersFor(info, c.result);
        EXPECT_EQ(n.steps, c.steps) << c.name;
        EXPECT_EQ(n.racers, c.racers) << c.name;
    }
}

TEST(RaceDialogs, PanelByStateAndFinishedText) {
    // The panels are compared by address, so PanelFor has to return the shared UIConfig entry and
    // not a copy.
    EXPECT_EQ(RacingScreens::PanelFor(NewRaceState::Reset), &UIConfig::UI_RacingReset);
    EXPECT_EQ(RacingScreens::PanelFor(NewRaceState::Finished), &UIConfig::UI_RacingFinish);
    EXPECT_EQ(RacingScreens::PanelFor(NewRaceState::UnderWay), &UIConfig::UI_RacingUnderWay);
    EXPECT_EQ(RacingScreens::PanelFor(NewRaceState::CD), &UIConfig::UI_RacingCD);
    eng::LogCapture log;
    // An unknown state and a value outside the enum both give null, each with its own log line. A
    // caller has to check for null before opening the panel.
    EXPECT_EQ(RacingScreens::PanelFor(NewRaceState::Unknow), nullptr);
    EXPECT_EQ(RacingScreens::PanelFor(static_cast<NewRaceState>(9)), nullptr);
    EXPECT_TRUE(log.Contains("===>_raceState is unknow!"));
    EXPECT_TRUE(log.Contains("===>unknow error:9"));

    // The share is 10000 coins divided by the number of finishers, with the fraction cut: 20 give
    // 500, and 13 give 769 from 769.23. A count of 0 is read as 10, which gives 1000.
    EXPECT_EQ(UI_RacingFinish::Description(0), "总计10人通关,你分得1000金币.");
    EXPECT_EQ(UI_RacingFinish::Description(20), "总计20人通关,你分得500金币.");
    EXPECT_EQ(UI_RacingFinish::Description(13), "总计13人通关,你分得769金币.");
}

// A player at the racing level who joined today, half an hour ago.
class RacingScreen : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        DontDestroy::ResetStatics();
        DataMgr::SetLevel(80);
        racing->Init();
        // The clock goes back for the join and forward again afterwards, so the join time lies
        // thirty minutes in the past while "now" is unchanged for the tests.
        eng::WallClock::Advance(-30 * kMin);
        racing->JoinIn();
        eng::WallClock::Advance(30 * kMin);
        // Set after the join so that it replaces whatever field the join left. The last entry, 12,
        // is also the number of finishers, from which the prize of 833 follows.
        race().personList = kField;
        race().lastPassedPersonCount = kField.back();
        // The frames and avatars, so that the screenshots show the heads.
        sprites = eng::GameObject::Find("DontDestroy", true)->AddComponent<SpriteMgr>();
        // Each load hands over its sprite in a callback, and the frames run below give the loads
        // time to finish before a test opens a screen.
        for (int i = 1; i <= 4; ++i)
            catalog.Load<eng::Sprite>("sprites/race/race_border_" + std::to_string(i),
                                      [this](eng::SpritePtr sp) {
                                          sprites->_spRaceBorderArray.push_back(std::move(sp));
                                      });
        Frames(3);
    }
    void TearDown() override { DontDestroy::ResetStatics(); }
    RaceInfo& race() { return data().raceInfo; }
    // Owned by the DontDestroy object it is added to; the fixture just keeps the pointer.
    SpriteMgr* sprites = nullptr;

    // `result` is 1 for a pending win, -1 for a pending loss and 0 for none. It reaches the panel
    // as its open data, separately from what `race()` holds, so a test has to set both to match.
    UI_RacingUnderWay* OpenBoard(int result) {
        return Open<UI_RacingUnderWay>(UIConfig::UI_RacingUnderWay,
                                       std::make_shared<PanelData<int>>(result));
    }
    // Where the player's head sits relative to a step of the board.
    eng::Vec3 PlayerOnStep(UI_RacingUnderWay* board, int step) {
        // The head's world position is turned into the step's own space. The result does not
        // depend on where the board lies on the screen, and a head standing on the step reads
        // about (0, 10).
        eng::GameObject* g = board->gameObject();
        eng::Transform* anchor = g->Find("Panel/Track/Step" + std::to_string(step))->transform();
        return anchor->InverseTransformPoint(
            g->Find("Panel/Heads/Player")->transform()->position());
    }
    // Opponents that have dropped out are switched off but may remain children, so the active
    // flags are added up instead of taking childCount.
    int ActiveOpponents(UI_RacingUnderWay* board) {
        eng::Transform* parent = board->gameObject()->Find("Panel/Heads/Opponents")->transform();
        int n = 0;
        for (size_t i = 0; i < parent->childCount(); ++i)
            n += parent->GetChild(i)->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(RacingScreen, BoardAfterNineWinsShowsTheStepAndTheChallengeAtOnce) {
    race().winCount = 9;
    auto* board = OpenBoard(0);
    ASSERT_TRUE(board);
    eng::GameObject* g = board->gameObject();
    EXPECT_EQ(TextOf(g, "Panel/Stats/Steps/Value"), "9/10");
    EXPECT_EQ(TextOf(g, "Panel/Stats/Racers/Value"), "18/100");
    // With no pending result there is nothing to animate, so the board counts as finished as soon
    // as it is open and the challenge button is there at once.
    EXPECT_TRUE(board->enterAnimEnd());
    EXPECT_TRUE(Active(g, "Btn_Begin"));
    EXPECT_TRUE(Active(g, "Panel/NormalTop"));
    EXPECT_FALSE(Active(g, "Panel/FailTop"));
    // Today's race ends at midnight.
    Frames(2);
    // With the race ending at midnight, this text puts the test clock at about ten in the morning.
    // Another start time in the fixture would change it.
    EXPECT_EQ(TextOf(g, "Panel/NormalTop/Time"), "13小时59分");
    // The heads stand on step nine, as they stood on the start in the layout.
    const eng::Vec3 onNine = PlayerOnStep(board, 9);
    EXPECT_NEAR(onNine.x, 0, 0.5f);
    EXPECT_NEAR(onNine.y, 10, 0.5f);
    ASSERT_TRUE(Shot("race_board_nine"));
}

TEST_F(RacingScreen, TenthWinClimbsDropsThreeAndPaysThePrizeOnce) {
    race().winCount = 9;
    // The stored state has to agree with the 1 passed to OpenBoard. When the climb ends the board
    // settles both: the win count goes from 9 to 10 and the state returns to 0.
    race().newState = RacingMgr::kNextIsWin;
    const int coins = items->GetCoin();
    auto* board = OpenBoard(1);
    ASSERT_TRUE(board);
    eng::GameObject* g = board->gameObject();
    // The labels already count the pending step while the climb is still to run: 9 + 1 is step 10,
    // where 12 racers are left.
    EXPECT_EQ(TextOf(g, "Panel/Stats/Steps/Value"), "10/10");
    EXPECT_EQ(TextOf(g, "Panel/Stats/Racers/Value"), "12/100");
    EXPECT_FALSE(board->enterAnimEnd());
    Frames(60);  // mid-climb
    ASSERT_TRUE(Shot("race_board_climb"));
    // With the 60 frames above this makes 210, enough for the climb and the opponents' fall. The
    // stored race is checked only after that.
    Frames(150);
    EXPECT_TRUE(board->enterAnimEnd());
    EXPECT_EQ(race().winCount, 10);
    EXPECT_EQ(race().newState, 0);
    const eng::Vec3 onTen = PlayerOnStep(board, 10);
    EXPECT_NEAR(onTen.x, 0, 0.5f);
    EXPECT_NEAR(onTen.y, 10, 0.5f);
    EXPECT_EQ(ActiveOpponents(board), 3);
    EXPECT_FALSE(Active(g, "Btn_Begin"));

    // The win screen opens by itself shortly after the board has finished; the test never asks for
    // it here.
    Frames(30);
    auto* win = ui->GetPanel<UI_RacingWin>(UIConfig::UI_RacingWin);
    ASSERT_TRUE(win);
    // Twelve finishers share 10000 coins: 833.33, cut to 833. The text names the 11 others, while
    // the heads below include the player and so number 12.
    EXPECT_EQ(TextOf(win->gameObject(), "Panel/CoinCount"), "833");
    EXPECT_EQ(TextOf(win->gameObject(), "Panel/Desc"), "你和其他11位玩家瓜分奖励");
    EXPECT_EQ(win->gameObject()->Find("Panel/Heads")->transform()->childCount(), 12u);
    // The prize is paid when the screen opens, not when it is closed, and the race is marked
    // finished along with it.
    EXPECT_EQ(items->GetCoin(), coins + 833);
    EXPECT_TRUE(race().finished);
    EXPECT_EQ(race().totalFinishedCount, 1);
    ASSERT_TRUE(Shot("race_win"));

    // Shown again, and opened again after closing: the same share, no second pay.
    ASSERT_EQ(Open<UI_RacingWin>(UIConfig::UI_RacingWin), win);
    Frames(2);
    EXPECT_EQ(TextOf(win->gameObject(), "Panel/CoinCount"), "833");
    // Still 12 and not 24: showing the open panel again must not add a second set of heads.
    EXPECT_EQ(win->gameObject()->Find("Panel/Heads")->transform()->childCount(), 12u);
    win->Btn_Close();
    Frames(2);
    // The panel may be a new object after the close, so the old `win` pointer is not used from
    // here on.
    ASSERT_TRUE(Open<UI_RacingWin>(UIConfig::UI_RacingWin));
    EXPECT_EQ(items->GetCoin(), coins + 833);
    EXPECT_EQ(race().totalFinishedCount, 1);
}

TEST_F(RacingScreen, LossDropsThePlayerAndClearsTheWins) {
    race().winCount = 3;
    // The failure is logged one minute in the past and the clock put back. That is well inside the
    // thirty-minute cool-down, which is why the check further down gives CD.
    eng::WallClock::Advance(-kMin);
    racing->LogFailData();
    eng::WallClock::Advance(kMin);
    auto* board = OpenBoard(-1);
    ASSERT_TRUE(board);
    eng::GameObject* g = board->gameObject();
    EXPECT_TRUE(Active(g, "Panel/FailTop"));
    EXPECT_FALSE(Active(g, "Panel/NormalTop"));
    // Three wins plus the lost attempt make step 4. The wins are cleared only when the fall has
    // ended, so the label can still show where the player fell from.
    EXPECT_EQ(TextOf(g, "Panel/Stats/Steps/Value"), "4/10");
    // Buttons wait for the animations.
    board->Btn_Close();
    // Both presses come while the fall is running. Each leaves just a waiting line in the log: the
    // board stays open and no help appears.
    board->Btn_Help();
    Frames(2);
    EXPECT_TRUE(ui->GetPanel<UI_RacingUnderWay>(UIConfig::UI_RacingUnderWay));
    EXPECT_FALSE(ui->GetPanel<UI_RaceHelp>(UIConfig::UI_RaceHelp));
    EXPECT_TRUE(log.Contains("===>等待动画执行...2"));
    EXPECT_TRUE(log.Contains("===>等待动画执行...3"));

    Frames(100);
    ASSERT_TRUE(Shot("race_board_fall"));
    Frames(110);
    EXPECT_TRUE(board->enterAnimEnd());
    EXPECT_EQ(race().winCount, 0);
    EXPECT_EQ(race().newState, 0);
    // After a loss the player's own head is switched off, whereas after a win it stands on the new
    // step.
    EXPECT_FALSE(Active(g, "Panel/Heads/Player"));
    EXPECT_EQ(ActiveOpponents(board), 3);
    EXPECT_FALSE(Active(g, "Btn_Begin"));
    EXPECT_TRUE(log.Contains("===>准备显示失败相关信息!"));
    EXPECT_EQ(racing->Check(From::GameWin), NewRaceState::CD);

    // The help opens once the board is done.
    board->Btn_Help();
    Frames(5);
    auto* help = ui->GetPanel<UI_RaceHelp>(UIConfig::UI_RaceHelp);
    ASSERT_TRUE(help);
    help->Btn_Close();  // still opening: stays
    Frames(2);
    EXPECT_TRUE(ui->GetPanel<UI_RaceHelp>(UIConfig::UI_RaceHelp));
    Frames(40);
    EXPECT_TRUE(help->animEnd());
    EXPECT_TRUE(Active(help->gameObject(), "Panel/Continue"));
    ASSERT_TRUE(Shot("race_help"));
    help->Btn_Close();
    Frames(2);
    EXPECT_FALSE(ui->GetPanel<UI_RaceHelp>(UIConfig::UI_RaceHelp));
}

TEST_F(RacingScreen, MatchingCountsUpThenJoinsAndOpensTheBoard) {
    // Wipes the join made in SetUp. Without this lastJoinTimeMs would already be set, and the
    // check for 0 below could not show that the matching alone has not joined the race.
    race() = RaceInfo{};
    auto* match = Open<UI_RaceMatch>(UIConfig::UI_RaceMatch);
    ASSERT_TRUE(match);
    eng::GameObject* g = match->gameObject();
    EXPECT_EQ(TextOf(g, "Panel/Count"), "0/100");
    EXPECT_FALSE(Active(g, "Panel/Player"));
    match->Btn_Continue();  // not before the reveal has ended
    Frames(30);
    EXPECT_TRUE(log.Contains("===>OnAnimEnd Called!"));
    EXPECT_TRUE(Active(g, "Panel/Player"));
    Frames(60);
    ASSERT_TRUE(Shot("race_match_counting"));
    Frames(90);
    EXPECT_TRUE(match->allAnimEnd());
    EXPECT_EQ(TextOf(g, "Panel/Count"), "100/100");
    EXPECT_TRUE(Active(g, "Panel/Opponents/Head20"));
    EXPECT_TRUE(Active(g, "Panel/Continue"));
    // A full count does not join the race by itself. The join time is written only once the player
    // presses Continue.
    EXPECT_EQ(race().lastJoinTimeMs, 0);
    ASSERT_TRUE(Shot("race_match"));

    match->Btn_Continue();
    Frames(5);
    EXPECT_TRUE(log.Contains("匹配成功,开始活动"));
    // An exact match is possible because the wall clock stands still while frames run and moves
    // only through Advance.
    EXPECT_EQ(race().lastJoinTimeMs, MyTimeUtils::Now());
    EXPECT_EQ(race().personList.size(), 11u);
    EXPECT_FALSE(ui->GetPanel<UI_RaceMatch>(UIConfig::UI_RaceMatch));
    auto* board = ui->GetPanel<UI_RacingUnderWay>(UIConfig::UI_RacingUnderWay);
    ASSERT_TRUE(board);
    // The board opens without a pending result, so it reads entry 0 of the new field: step 0 with
    // all 100 racers.
    EXPECT_EQ(board->result(), 0);
    EXPECT_EQ(TextOf(board->gameObject(), "Panel/Stats/Steps/Value"), "0/10");
    EXPECT_EQ(TextOf(board->gameObject(), "Panel/Stats/Racers/Value"), "100/100");
}

TEST_F(RacingScreen, InvitationOpensTheMatching) {
    auto* reset = Open<UI_RacingReset>(UIConfig::UI_RacingReset);
    ASSERT_TRUE(reset);
    Frames(30);
    ASSERT_TRUE(Shot("race_invitation"));
    // Joining from the invitation only swaps it for the matching screen; the race itself is joined
    // there.
    reset->Btn_Join();
    Frames(5);
    EXPECT_FALSE(ui->GetPanel<UI_RacingReset>(UIConfig::UI_RacingReset));
    EXPECT_TRUE(ui->GetPanel<UI_RaceMatch>(UIConfig::UI_RaceMatch));
}

TEST_F(RacingScreen, CoolDownCountsDownAndClosesItselfAfterThirtyMinutes) {
    // Ten of the thirty minutes are gone, so the label has to show twenty.
    race().lastFailedTimeMs = MyTimeUtils::Now() - 10 * kMin;
    auto* cd = Open<UI_RacingCD>(UIConfig::UI_RacingCD);
    ASSERT_TRUE(cd);
    Frames(30);
    EXPECT_EQ(TextOf(cd->gameObject(), "Panel/Time"),
              MyTimeUtils::FormatSeconds_ForActivity(20 * 60));
    EXPECT_FLOAT_EQ(cd->gameObject()->GetComponent<eng::CanvasGroup>()->alpha, 1);  // opened
    ASSERT_TRUE(Shot("race_cd"));
    // Leaves one second of the cool-down. The 70 frames that follow give the countdown time to
    // notice, and the panel must still be open; only the last second closes it.
    eng::WallClock::Advance(20 * kMin - 1000);
    Frames(70);
    EXPECT_TRUE(ui->GetPanel<UI_RacingCD>(UIConfig::UI_RacingCD));
    eng::WallClock::Advance(1000);
    Frames(70);
    EXPECT_FALSE(ui->GetPanel<UI_RacingCD>(UIConfig::UI_RacingCD));
}

TEST_F(RacingScreen, FinishedNoticeReadsTheFieldOfTheDay) {
    // Overrides the 12 from SetUp. Zero finishers are read as 10, so the notice names 10 people
    // and 1000 coins.
    race().lastPassedPersonCount = 0;
    auto* finish = Open<UI_RacingFinish>(UIConfig::UI_RacingFinish);
    ASSERT_TRUE(finish);
    Frames(30);
    EXPECT_EQ(TextOf(finish->gameObject(), "Panel/Desc"), "总计10人通关,你分得1000金币.");
    ASSERT_TRUE(Shot("race_finished"));
}

}  // namespace

/*
 * Drives the game's clock and its win and fail states through Tick, and records what the view is
 * told. The fixture builds a 30 second board with one red box; Start makes the first pick that
 * sets the countdown going, and Run feeds in frames of a sixtieth of a second. Tests that need a
 * running clock call Start first, since ticks before it leave the timer alone.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

using S = DravelinGameState;

struct Recorder : IBoardView {
    std::vector<GameFailType> fails;
    int wins = 0;
    void OnFail(GameFailType t) override { fails.push_back(t); }
    void OnWin() override { ++wins; }
};

// Members are built in declaration order, so level and view exist before game receives them, and
// game is destroyed first.
struct Flow : ::testing::Test {
    Flow() : level(Make()), game(level, "lv.json", &view) {}
    static LevelConfig Make() {
        LevelConfig c = EmptyLevel(3, 3, 30);
        AddBox(c, 1, GameColor::RED, {0, 0});
        return c;
    }
    void Start() {
        // A failed ASSERT in a helper leaves just the helper, not the calling test. Dropping the
        // box where it was picked up keeps the board unchanged while play has begun.
        ASSERT_TRUE(game.SelectBox({0.5f, 0.5f}));
        game.OnPointUp();
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame count, so a float product slightly under a
        // whole number does not lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) game.Tick(1.0f / 60);
    }
    LevelConfig level;
    Recorder view;
    BoardGame game;
};

TEST_F(Flow, CountdownWaitsForTheFirstPick) {
    Run(5);
    EXPECT_FLOAT_EQ(game.Data().Timer, 30);
    Start();
    Run(5);
    EXPECT_NEAR(game.Data().Timer, 25, 1e-3);
}

TEST_F(Flow, FreezeHoldsTheClockAndItsLastFrameTakesNothing) {
    Start();
    // The first tick leaves 0.01 s of freeze. The second overshoots it by 0.03 s, and that rest is
    // not charged to the clock.
    game.Data().FrozenTimer = 0.05f;
    game.Tick(0.04f);
    game.Tick(0.04f);  // ends the freeze
    EXPECT_FLOAT_EQ(game.Data().Timer, 30);
    game.Tick(0.5f);
    EXPECT_FLOAT_EQ(game.Data().Timer, 29.5f);
}

TEST_F(Flow, PauseCountAndTargetingHoldTheClock) {
    Start();
    struct Case {
        // A positive count holds the clock; -1 lets it run just as 0 does.
        int pauses;
        DravelinItemState item;
        bool runs;
    } cases[] = {{1, DravelinItemState::Normal, false},
                 {-1, DravelinItemState::Normal, true},
                 {0, DravelinItemState::Item3, false},
                 {0, DravelinItemState::Normal, true}};
    for (const Case& k : cases) {
        game.Data().PauseCount = k.pauses;
        game.Data().ItemState = k.item;
        float before = game.Data().Timer;
        game.Tick(1);
        EXPECT_EQ(game.Data().Timer < before, k.runs) << k.pauses;
        EXPECT_EQ(game.CanCountdown(), k.runs);
    }
}

TEST_F(Flow, TimesUpFailsOnceAndReviveAddsTwentyOne) {
    Start();
    Run(31);
    EXPECT_EQ(game.Data().State, S::Fail);
    EXPECT_FLOAT_EQ(game.Data().Timer, 0);
    game.GameFail(GameFailType::Boom2);  // a second cause while failed changes nothing
    ASSERT_EQ(view.fails.size(), 1u);
    EXPECT_EQ(game.FailType(), GameFailType::TimesUp);
    game.GameRevive();
    EXPECT_EQ(game.Data().State, S::Gaming);
    // The clock stopped at 0 and not below, so the revival gives exactly 21. One frame later it is
    // about 20.98, which shows as 20 when cut to whole seconds.
    EXPECT_FLOAT_EQ(game.Data().Timer, 21);
    EXPECT_EQ(game.Data().ReviveCount, 1);
    game.Tick(1.0f / 60);
    EXPECT_EQ(static_cast<int>(game.Data().Timer), 20);
    game.GameRevive();  // not failed: nothing
    EXPECT_EQ(game.Data().ReviveCount, 1);
}

TEST_F(Flow, ReviveTimeByReason) {
    struct Case {
        GameFailType type;
        float added;
    } cases[] = {{GameFailType::TimesUp, 21},
                 {GameFailType::Boom, 21},
                 {GameFailType::Boom2, 0},
                 {GameFailType::Automatic, 0}};
    for (const Case& k : cases) {
        LevelConfig c = Make();
        BoardGame g(c, "lv.json");
        // Failing works before the first pick too, so the timer is still at 30 and the result is
        // 51 or 30.
        g.GameFail(k.type);
        g.GameRevive();
        EXPECT_FLOAT_EQ(g.Data().Timer, 30 + k.added);
    }
}

TEST_F(Flow, PeriodicWinTestCatchesGreyOnlyBoards) {
    Start();
    // The only coloured box is gone, but the count falls short (a grey box
    // created during play): the periodic test wins within 3 s.
    game.Data().Boxes[0]->OnExit(true);
    game.CreateBox({1, GameColor::GRAY, {}, LevelBoxProp::Normal, {}}, {2, 2});
    // The win test's 3 s period starts with the pick. 2.9 s are 174 frames and fall short of it;
    // the next 12 reach 3.1 s.
    Run(2.9f);
    EXPECT_EQ(game.Data().State, S::Gaming);
    Run(0.2f);
    EXPECT_EQ(game.Data().State, S::Win);
    EXPECT_EQ(view.wins, 1);
    game.GameWin();
    game.GameFail(GameFailType::TimesUp);  // win is final for GameWin, fail still applies
    EXPECT_EQ(view.wins, 1);
}

TEST_F(Flow, WinIgnoredOnceFailed) {
    Start();
    game.GameFail(GameFailType::Boom2);
    game.GameWin();
    EXPECT_EQ(game.Data().State, S::Fail);
}

TEST(AddTime, ScheduleOfTheAnimation) {
    auto total = [](const std::vector<AddTimeStep>& s) {
        int t = 0;
        for (auto& x : s) t += x.seconds;
        return t;
    };
    // Twelve seconds are split into six steps of 2, with waits of 0.7 + 5 * 0.1 = 1.2 s in total.
    // Whatever the split, the steps must add up to the requested seconds.
    auto twelve = BoardGame::AddTimeSchedule(12);
    ASSERT_EQ(twelve.size(), 6u);
    EXPECT_FLOAT_EQ(twelve[0].wait, 0.7f);
    for (size_t i = 1; i < 6; ++i) EXPECT_FLOAT_EQ(twelve[i].wait, 0.1f);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(twelve[i].seconds, 2);
    auto three = BoardGame::AddTimeSchedule(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(total(three), 3);
    EXPECT_EQ(BoardGame::AddTimeSchedule(10).size(), 5u);
    EXPECT_EQ(total(BoardGame::AddTimeSchedule(10)), 10);
    EXPECT_TRUE(BoardGame::AddTimeSchedule(0).empty());
}

}  // namespace

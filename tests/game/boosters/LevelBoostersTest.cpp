// The level's first start with its tutorial, guide and boosters, through a
// real level object: when the boosters are handed out, how the sandglass
// seconds arrive, and what a streak's thunder strikes.
#include <gtest/gtest.h>

#include "../LevelSceneFixture.h"
#include "core/AppGates.h"
#include "game/boosters/DravelinFlyingThunder.h"
#include "game/boosters/DravelinGamePrepare.h"

namespace {

struct StartServices : RecordingServices {
    int replays = 0, level = 1, tutorialAt = -1, guides = 0;
    std::vector<int> tutorialsAsked;
    int AddLevelReplayCount() override { return ++replays; }
    int GetLevel() override { return level; }
    int OpenTutorialFor(int l) override {
        tutorialsAsked.push_back(l);
        return tutorialAt;
    }
    void OpenGuide() override { ++guides; }
};

class LevelBoosters : public LevelScene {
  protected:
    void SetUp() override {
        LevelScene::SetUp();
        PuzzleServices::Install(&start);
    }
    void TearDown() override {
        AppGates::Reset();
        LevelScene::TearDown();
    }
    // Loads the plain fixture (60 s) with these boosters.
    DravelinGamePrepare* LoadWith(PrepareInfo info) {
        game = DravelinGame::CreateLevelObject();
        auto* prepare = game->gameObject()->GetComponent<DravelinGamePrepare>();
        prepare->StartRoutine(prepare->InitPrepare(info));
        engine.Step(1.0 / 60);
        game->StartLevel(
            LoadLevelFile(std::string(LUMORO_SOURCE_DIR) + "/tests/fixtures/levels/plain.json"),
            "plain");
        engine.Step(1.0 / 60);
        return prepare;
    }
    StartServices start;
};

TEST_F(LevelBoosters, TutorialLevelPausesUntilItsTutorialClosesThenHandsOutOnce) {
    start.level = 7;
    start.tutorialAt = 4;
    DravelinGamePrepare* prepare = LoadWith(PrepareInfo(true, false, 0));
    EXPECT_EQ(start.tutorialsAsked, std::vector<int>{7});
    EXPECT_EQ(game->Data().PauseCount, 1);
    EXPECT_FALSE(prepare->isInit());
    engine.RunFor(2);
    EXPECT_FLOAT_EQ(game->Data().Timer, 60);  // nothing handed out behind the tutorial
    // The tutorial's close: the level resumes and the sandglass arrives.
    game->GamePursue();
    game->OnTutorialClose();
    EXPECT_EQ(game->Data().PauseCount, 0);
    engine.RunFor(2);
    EXPECT_FLOAT_EQ(game->Data().Timer, 70);
    // Reopened from the playing screen later: no second hand-out.
    game->GamePause();
    game->GamePursue();
    game->OnTutorialClose();
    engine.RunFor(2);
    EXPECT_FLOAT_EQ(game->Data().Timer, 70);
    EXPECT_EQ(start.guides, 0);
}

TEST_F(LevelBoosters, AReplayShowsNoTutorialAndHandsOutAtOnce) {
    start.level = 7;
    start.tutorialAt = 4;
    start.replays = 1;  // played before
    LoadWith(PrepareInfo(true, false, 0));
    EXPECT_TRUE(start.tutorialsAsked.empty());
    EXPECT_EQ(game->Data().PauseCount, 0);
    engine.RunFor(2);
    EXPECT_FLOAT_EQ(game->Data().Timer, 70);
}

TEST_F(LevelBoosters, LevelOneOpensTheGuide) {
    LoadWith(PrepareInfo());
    EXPECT_EQ(start.guides, 1);
    EXPECT_EQ(game->Data().PauseCount, 0);
}

// Each streak sandglass starts its own add-time 0.2 s after the last (they
// overlap); run one after the other, the second would add nothing before 1.6 s.
TEST_F(LevelBoosters, StreakOfThreeGivesTwoSandglassesApartAndAThunder) {
    AppGates::sIsWinStreakOpen = [] { return true; };
    start.level = 36;
    DravelinGamePrepare* prepare = LoadWith(PrepareInfo(false, false, 3));
    EXPECT_EQ(prepare->ThunderCount(), 1);
    const size_t boxes = game->Data().Boxes.size();
    engine.RunFor(0.75);
    EXPECT_FLOAT_EQ(game->Data().Timer, 62);  // the first glass's first step only
    engine.RunFor(0.2);
    EXPECT_FLOAT_EQ(game->Data().Timer, 68);  // 3 steps of the first, 1 of the second
    engine.RunFor(1.5);
    EXPECT_FLOAT_EQ(game->Data().Timer, 80);
    engine.RunFor(4);
    int gone = 0;
    for (auto& b : game->Data().Boxes) gone += b->IsExit() ? 1 : 0;
    EXPECT_EQ(gone, 1) << "the thunder struck one box";
    EXPECT_GE(game->Data().Boxes.size(), boxes);
}

TEST_F(LevelBoosters, ClosedStreakGivesNothing) {
    AppGates::sIsWinStreakOpen = [] { return false; };
    start.level = 36;
    DravelinGamePrepare* prepare = LoadWith(PrepareInfo(false, false, 3));
    EXPECT_EQ(prepare->ThunderCount(), 0);
    engine.RunFor(4);
    EXPECT_FLOAT_EQ(game->Data().Timer, 60);
    for (auto& b : game->Data().Boxes) EXPECT_FALSE(b->IsExit());
}

// A box picked up while its thunder flew is not struck: leaving while the
// drag still holds it would leave its drop marking cells of a box that is gone.
TEST_F(LevelBoosters, AThunderArrivingAtTheHeldBoxLeavesItAlone) {
    DravelinGamePrepare* prepare = LoadWith(PrepareInfo());
    BoardGame& board = game->Board();
    const Vec2i cell{0, 3};  // the red domino's anchor
    ASSERT_TRUE(board.SelectBox(CellCentre(cell)));
    auto* thunder = eng::GameObject::Create("FlyingThunder")->AddComponent<DravelinFlyingThunder>();
    prepare->flyingThunderBoom(thunder, cell);
    EXPECT_TRUE(board.IsSelect());
    EXPECT_FALSE(game->Data().Boxes[0]->IsExit());
    EXPECT_EQ(game->Data().Boxes.size(), 3u);
    board.OnPointUp();
    EXPECT_EQ(game->Data().BoxAt(cell), game->Data().Boxes[0].get());
    // Put down, the same cell takes a thunder: its other cell becomes a box.
    auto* second = eng::GameObject::Create("FlyingThunder")->AddComponent<DravelinFlyingThunder>();
    prepare->flyingThunderBoom(second, cell);
    EXPECT_TRUE(game->Data().Boxes[0]->IsExit());
    ASSERT_EQ(game->Data().Boxes.size(), 4u);
    EXPECT_EQ(game->Data().BoxAt({1, 3}), game->Data().Boxes[3].get());
    EXPECT_EQ(game->Data().BoxAt(cell), nullptr);
}

}  // namespace

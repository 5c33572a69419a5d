/*
 * Runs the level start from a level file on disk to a playable board. Each test writes its own
 * temporary content folder, points a catalog at it, and lets Start run the routine for level 1. A
 * finished routine does not mean a started level, so HasLevel is checked separately.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/DravelinGame.h"
#include "game/LevelStart.h"

namespace {

namespace fs = std::filesystem;

// A content folder holding one level file as "maingame/levels/lv_1".
struct LevelFolder {
    // One folder per test: ctest runs the cases side by side.
    fs::path root = fs::temp_directory_path() /
                    ("lumoro_level_start_" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    explicit LevelFolder(const std::string& text) {
        fs::create_directories(root / "maingame/levels");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a catalog reads it.
        std::ofstream(root / "maingame/levels/lv_1.json") << text;
    }
    ~LevelFolder() { fs::remove_all(root); }
};

// A file that cannot be opened gives an empty string, not an error.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(LUMORO_SOURCE_DIR) + "/tests/fixtures/levels/" + name + ".json");
    return {std::istreambuf_iterator<char>(in), {}};
}

// Returns whether the routine ended within 120 steps, two seconds of engine time. game is set
// either way.
bool Start(eng::Engine& engine, DravelinGame*& game) {
    game = DravelinGame::CreateLevelObject();
    bool done = false;
    game->StartRoutine([](eng::GameObject* go, bool* d) -> eng::Routine {
        co_await LevelStart::AsyncStartGame(go, 1, {});
        *d = true;
    }(game->gameObject(), &done));
    for (int i = 0; i < 120 && !done; ++i) engine.Step(1.0 / 60);
    return done;
}

TEST(LevelStart, ReadsTheLevelFileOfThePlayersLevel) {
    // Declared first, so it is destroyed last and the folder outlives the catalog that reads it.
    LevelFolder folder(Fixture("plain"));
    eng::Engine engine;
    eng::AssetCatalog catalog(folder.root.string());
    DravelinGame* game = nullptr;
    ASSERT_TRUE(Start(engine, game));
    ASSERT_TRUE(game->HasLevel());
    EXPECT_EQ(game->Data().Boxes.size(), 3u);
    EXPECT_EQ(game->Data().State, DravelinGameState::Start);
}

TEST(LevelStart, ARejectedFileStartsNothing) {
    // The map is empty although the size says 4 by 4. The log must name both the level key and the
    // field at fault.
    LevelFolder folder(R"({"width": 4, "height": 4, "map": [], "exits": [], "boxes": []})");
    eng::Engine engine;
    eng::AssetCatalog catalog(folder.root.string());
    eng::LogCapture log;
    DravelinGame* game = nullptr;
    ASSERT_TRUE(Start(engine, game));
    EXPECT_FALSE(game->HasLevel());
    EXPECT_TRUE(log.Contains("maingame/levels/lv_1: map"));
}

}  // namespace

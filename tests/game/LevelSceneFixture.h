/*
 * Drives a level as a player would, without a window. SetUp installs the recording services, opens
 * a headless display and creates the input object; Load then builds a level, and Drag, Screen and
 * Shot work on it. Load must come before those three, since it is what sets game. What the level
 * reports ends up in services, where a test reads it.
 */
#pragma once
// A real windowless engine with a level object built from a fixture file,
// the pointer fed through AppInput at the screen points the camera gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "game/AppInput.h"
#include "game/DravelinGame.h"
#include "game/PuzzleServices.h"

// Records what the level asked of the services.
struct RecordingServices : PuzzleServices {
    std::vector<GameFailType> revives;
    // passSteps starts at -1 so that a level passed in 0 steps differs from one not passed at all.
    int winPanels = 0, touchBlocks = 0, touchReleases = 0, boxUps = 0, savedLevel = 0,
        passSteps = -1;
    std::vector<int> propsGiven;  // AddProp ids, one entry per prop
    float scaler = -1;
    int badgeLevel = 0, badgeCount = 0, potCoins = 0;
    int LevelDifficulty(int) override { return 3; }
    void CheckBadgeWhenWin(int level, int difficulty) override {
        badgeLevel = level;
        badgeCount = difficulty;
    }
    void CollectSavingPotCoin(int coins) override { potCoins += coins; }
    void OpenRevivePanel(GameFailType t) override { revives.push_back(t); }
    void OpenWinPanel() override { ++winPanels; }
    void DontTouch() override { ++touchBlocks; }
    void CanTouch() override { ++touchReleases; }
    // Stores the id once per prop: id 5 with count 3 appends 5, 5, 5, and count 0 appends nothing.
    void AddProp(int id, int count) override { propsGiven.insert(propsGiven.end(), count, id); }
    void PlayBoxUp() override { ++boxUps; }
    void SetLevel(int level) override { savedLevel = level; }
    void PassMainGame(int, int steps) override { passSteps = steps; }
    void SetScaler(float f) override { scaler = f; }
};

class LevelScene : public ::testing::Test {
  protected:
    RecordingServices services;
    eng::Engine engine;
    eng::Display display;
    std::unique_ptr<eng::Renderer> renderer;
    AppInput* input = nullptr;
    DravelinGame* game = nullptr;

    void SetUp() override {
        PuzzleServices::Install(&services);
        eng::Display::Options o;
        // 405 / 720 is 0.5625, an aspect at which the camera fit leaves the scaler unset.
        o.width = 405;
        o.height = 720;
        o.headless = true;
        ASSERT_TRUE(display.Open(o));
        eng::Display::SetMain(&display);
        renderer = std::make_unique<eng::Renderer>(display);
        renderer->Install();
        input = eng::GameObject::Create("AppInput")->AddComponent<AppInput>();
    }
    // The services object dies with the fixture, so the installed pointer is cleared first.
    void TearDown() override { PuzzleServices::Install(nullptr); }

    void Load(const std::string& name) {
        game = DravelinGame::CreateLevelObject();
        game->StartLevel(LoadLevelFile(std::string(LUMORO_SOURCE_DIR) + "/tests/fixtures/levels/" +
                                       name + ".json"),
                         name);
        engine.Step(1.0 / 60);
    }

    eng::Vec2 Screen(BoardPoint p) {
        // Board points lie on the ground plane: board y becomes world z, and the height is 0.
        eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint({p.x, 0, p.y});
        return {s.x, s.y};
    }

    // Presses on `from`, drags to `to` over `seconds`, releases.
    void Drag(BoardPoint from, BoardPoint to, double seconds = 0.6) {
        input->OnPointerDown(Screen(from));
        engine.Step(1.0 / 60);
        // The default 0.6 seconds gives 36 moves. t runs from 1/36 to exactly 1, so the last move
        // lands on the target.
        int frames = static_cast<int>(seconds * 60);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / frames;
            input->OnDrag(Screen(from + (to - from) * t));
            engine.Step(1.0 / 60);
        }
        // The pointer rests on the target for a moment, giving the box time to catch up before the
        // release.
        engine.RunFor(0.2);
        input->OnPointerUp();
        engine.Step(1.0 / 60);
    }

    void Shot(const std::string& path) {
        bool ok = false;
        renderer->RequestScreenshot(path, [&](bool w) { ok = w; });
        // The callback has to arrive within this one step; otherwise ok stays false and the test
        // fails.
        engine.Step(1.0 / 60);
        EXPECT_TRUE(ok);
    }
};

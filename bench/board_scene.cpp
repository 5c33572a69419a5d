// Software-render time of one 720 x 1280 frame of the real board scene: a
// 12 x 12 level with 40 boxes and four doors (bench/levels/board_12x12.json)
// built from the shipped templates, off-screen. Three frames side by side:
// the board standing still (what was drawn is kept), one box sliding (only
// it is projected anew) and the camera shaking (every triangle projected and
// the ground filled anew, as in the first frame of a level).
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "game/DravelinBox.h"
#include "game/DravelinGame.h"
#include "game/GameRes.h"
#include "game/LevelEntry.h"

namespace {

// Times DrawFrame on the built board; `between` runs before each frame,
// untimed, with the frame's number.
void TimeBoardFrames(benchmark::State& state, const std::function<void(int)>& between) {
    eng::Engine engine;
    eng::Display display;
    eng::Display::Options o;
    o.width = 720;
    o.height = 1280;
    o.headless = true;
    if (!display.Open(o)) {
        state.SkipWithError("no off-screen display");
        return;
    }
    eng::Display::SetMain(&display);
    eng::Renderer renderer(display);
    eng::AssetCatalog catalog(LUMORO_SOURCE_DIR "/content");
    GameRes::RegisterComponents();
    std::string error;
    if (!StartLevelFromFile(LUMORO_SOURCE_DIR "/bench/levels/board_12x12.json", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 600 && !(DravelinGame::Instance && DravelinGame::Instance->Scene()); ++i)
        engine.Step(1.0 / 60);
    if (!DravelinGame::Instance || !DravelinGame::Instance->Scene()) {
        state.SkipWithError("the level did not build");
        return;
    }
    engine.Step(1.0 / 60);
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        between(frame++);
        state.ResumeTiming();
        renderer.DrawFrame();
    }
    state.counters["triangles"] = static_cast<double>(renderer.lastTriangleCount());
    eng::Display::SetMain(nullptr);
}

void BM_BoardFrame12x12With40Boxes(benchmark::State& state) {
    TimeBoardFrames(state, [](int) {});
}
BENCHMARK(BM_BoardFrame12x12With40Boxes)->Unit(benchmark::kMillisecond);

void BM_BoardFrame12x12OneBoxSliding(benchmark::State& state) {
    TimeBoardFrames(state, [](int frame) {
        DravelinBox* box = DravelinGame::Instance->BoxView(0);
        if (!box) return;
        eng::Vec3 at = box->transform()->position();
        at.x += frame % 2 ? 0.05f : -0.05f;
        box->transform()->SetPosition(at);
    });
}
BENCHMARK(BM_BoardFrame12x12OneBoxSliding)->Unit(benchmark::kMillisecond);

void BM_BoardFrame12x12CameraShaking(benchmark::State& state) {
    TimeBoardFrames(state, [](int frame) {
        eng::Camera* camera = eng::Camera::main();
        if (!camera) return;
        eng::Vec3 at = camera->transform()->position();
        at.x += frame % 2 ? 0.02f : -0.02f;
        camera->transform()->SetPosition(at);
    });
}
BENCHMARK(BM_BoardFrame12x12CameraShaking)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

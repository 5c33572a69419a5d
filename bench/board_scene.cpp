// Software-render time of one 720 x 1280 frame of the real board scene: a
// 12 x 12 level with 40 boxes and four doors (bench/levels/board_12x12.json)
// built from the shipped templates, off-screen.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "game/DravelinGame.h"
#include "game/GameRes.h"
#include "game/LevelEntry.h"

namespace {

void BM_BoardFrame12x12With40Boxes(benchmark::State& state) {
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
    for (auto _ : state) renderer.DrawFrame();
    state.counters["triangles"] = static_cast<double>(renderer.lastTriangleCount());
    eng::Display::SetMain(nullptr);
}
BENCHMARK(BM_BoardFrame12x12With40Boxes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

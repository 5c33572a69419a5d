// Cost of the board rules on a 12 x 12 board with 40 boxes: one drag step of a
// four-box linked group (the leaving test included), one stuck test, and
// building the level from its text.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "game/model/BoardGame.h"

namespace {

// 40 boxes: a linked square of four one-cell boxes in the middle with room to
// move, the rest along the outer rows and columns; every door is a shut
// automatic door so the stuck test has to look at every pair.
std::string BigLevel() {
    using nlohmann::json;
    const int n = 12, w = n + 2;
    json map = json::array();
    for (int x = 0; x < w; ++x) map.push_back(json(std::vector<int>(w, 1)));
    json boxes = json::array(), exits = json::array(), links = json::array();
    auto box = [&](int id, int color, int x, int y) {
        boxes.push_back({{"id", id}, {"color", color}, {"pos", {x + 1, y + 1}}});
    };
    for (int y : {5, 6})
        for (int x : {5, 6}) box(1, 104, x, y);
    links.push_back({{"pos", {6, 6}}, {"direction", 3}});
    links.push_back({{"pos", {6, 6}}, {"direction", 0}});
    links.push_back({{"pos", {7, 7}}, {"direction", 1}});
    int colors[] = {100, 101, 102, 103, 105, 106};
    int placed = 0;
    for (int x = 0; x < n && placed < 36; x += 2) {
        for (int y : {0, 2, 9, 11}) {
            if (placed == 36) break;
            box(2, colors[placed % 6], x, y);
            ++placed;
        }
    }
    for (int d = 0; d < 4; ++d)
        for (int k = 0; k < 3; ++k) {
            int along = 1 + k * 4;
            json pos = d == 0   ? json{along, w - 1}
                       : d == 1 ? json{along, 0}
                       : d == 2 ? json{0, along}
                                : json{w - 1, along};
            exits.push_back({{"direction", d},
                             {"pos", pos},
                             {"color", colors[(d * 3 + k) % 6]},
                             {"width", 3},
                             {"propType", 2},
                             {"propValue", 0}});
        }
    return json{{"width", w},     {"height", w},    {"time", 120},    {"map", map},
                {"exits", exits}, {"boxes", boxes}, {"links", links}, {"walls", json::array()}}
        .dump();
}

void BM_DragStepFourLinked(benchmark::State& state) {
    LevelConfig c = ParseLevel(BigLevel(), "bench.json");
    BoardGame game(c, "bench.json");
    if (!game.SelectBox({5.5f, 5.5f}) || game.Held().size() != 4) {
        state.SkipWithError("the linked group was not picked");
        return;
    }
    bool right = true;
    int steps = 0;
    for (auto _ : state) {
        game.DragStep(right ? BoardPoint{7.5f, 6.0f} : BoardPoint{4.0f, 4.5f}, 0.02f);
        if (++steps % 25 == 0) right = !right;
    }
}
BENCHMARK(BM_DragStepFourLinked)->Unit(benchmark::kMicrosecond);

void BM_StuckTest(benchmark::State& state) {
    LevelConfig c = ParseLevel(BigLevel(), "bench.json");
    BoardGame game(c, "bench.json");
    GameFailType reason;
    for (auto _ : state) benchmark::DoNotOptimize(game.CheckExitFail(reason));
}
BENCHMARK(BM_StuckTest)->Unit(benchmark::kMicrosecond);

void BM_BuildLevel(benchmark::State& state) {
    std::string text = BigLevel();
    for (auto _ : state) {
        LevelConfig c = ParseLevel(text, "bench.json");
        BoardGame game(c, "bench.json");
        benchmark::DoNotOptimize(game.Data().Boxes.size());
    }
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

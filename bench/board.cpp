// Cost of the board rules on a 12 x 12 board with 40 boxes: one drag step of a
// four-box linked group (the leaving test included), one stuck test, and
// building the level from its text. Each runs on plain boxes (/0) and with the
// 36 outer boxes of every kind in turn (/1), so the kinds' cost shows beside it.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "game/model/BoardGame.h"

namespace {

// 40 boxes: a linked square of four one-cell boxes in the middle with room to
// move, the rest along the outer rows and columns; every door is a shut
// automatic door so the stuck test has to look at every pair.
// Kinds for the outer boxes of the mixed board, each with the values it reads.
struct KindValues {
    int kind;
    std::vector<int> values;
};
const std::vector<KindValues>& MixedKinds() {
    static const std::vector<KindValues> kinds = {
        {1, {2}},         {2, {1}},     {3, {101}},  {4, {100, 101}}, {5, {102}},
        {6, {}},          {7, {2}},     {9, {}},     {10, {90}},      {11, {101, 1}},
        {12, {101, 2}},   {13, {2}},    {14, {1}},   {15, {2, 100}},  {16, {}},
        {17, {}},         {18, {1}},    {19, {100}}, {20, {1}},       {21, {1, 90}},
        {22, {101, 100}}, {23, {2, 1}}, {24, {2}},   {25, {1, 2}},    {27, {9}},
        {28, {1}},        {29, {2, 9}}, {31, {10}},  {32, {10, 100}}, {33, {101}},
        {34, {5, 2}},     {0, {}},
    };
    return kinds;
}

std::string BigLevel(bool mixed) {
    using nlohmann::json;
    const int n = 12, w = n + 2;
    json map = json::array();
    for (int x = 0; x < w; ++x) map.push_back(json(std::vector<int>(w, 1)));
    json boxes = json::array(), exits = json::array(), links = json::array();
    auto box = [&](int id, int color, int x, int y, int kind = 0, std::vector<int> values = {}) {
        boxes.push_back({{"id", id},
                         {"color", color},
                         {"pos", {x + 1, y + 1}},
                         {"propType", kind},
                         {"propValue", values}});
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
            const KindValues& k = MixedKinds()[placed % MixedKinds().size()];
            if (mixed)
                box(2, colors[placed % 6], x, y, k.kind, k.values);
            else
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
    LevelConfig c = ParseLevel(BigLevel(state.range(0) != 0), "bench.json");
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
BENCHMARK(BM_DragStepFourLinked)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StuckTest(benchmark::State& state) {
    LevelConfig c = ParseLevel(BigLevel(state.range(0) != 0), "bench.json");
    BoardGame game(c, "bench.json");
    GameFailType reason;
    for (auto _ : state) benchmark::DoNotOptimize(game.CheckExitFail(reason));
}
BENCHMARK(BM_StuckTest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BuildLevel(benchmark::State& state) {
    std::string text = BigLevel(state.range(0) != 0);
    for (auto _ : state) {
        LevelConfig c = ParseLevel(text, "bench.json");
        BoardGame game(c, "bench.json");
        benchmark::DoNotOptimize(game.Data().Boxes.size());
    }
}
BENCHMARK(BM_BuildLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Hostile files are refused fast whatever their size: a list just above its
// bound inside the size limit, and a 100,000-door file (refused by its size).
void BM_RefuseHostileLevel(benchmark::State& state) {
    nlohmann::json doc = nlohmann::json::parse(BigLevel(false));
    const nlohmann::json door = doc["exits"][0];
    doc["exits"] = nlohmann::json::array();
    for (int i = 0; i < state.range(0); ++i) doc["exits"].push_back(door);
    const std::string text = doc.dump();
    for (auto _ : state) {
        try {
            ParseLevel(text, "hostile.json");
            state.SkipWithError("accepted");
        } catch (const LevelFormatError&) {
        }
    }
    state.SetLabel(std::to_string(text.size() / 1024) + " KB");
}
BENCHMARK(BM_RefuseHostileLevel)->Arg(257)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

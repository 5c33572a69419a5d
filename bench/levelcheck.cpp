// Proving shipped levels as levelcheck does (search, real drags, replay): an
// early lesson, a mid-game board and the last, largest level.
#include <benchmark/benchmark.h>

#include <string>

#include "game/model/LevelConfig.h"
#include "levelcheck/LevelSolver.h"

namespace {

void BM_ProveShippedLevel(benchmark::State& state) {
    const std::string file = std::string(LUMORO_SOURCE_DIR) + "/content/maingame/levels/lv_" +
                             std::to_string(state.range(0)) + ".json";
    const LevelConfig level = LoadLevelFile(file);
    for (auto _ : state) {
        SolveResult r = SolveLevel(level, file);
        if (!r.Solved()) state.SkipWithError(r.why.c_str());
        benchmark::DoNotOptimize(r.moves.data());
    }
    state.SetItemsProcessed(state.iterations());  // levels per second
}
BENCHMARK(BM_ProveShippedLevel)->Arg(9)->Arg(400)->Arg(1290)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

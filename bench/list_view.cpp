// One scroll step of a 10,000-row recycling list: the visible rows found and
// their cells reused, as a finger drag moves the list a little each frame.
#include <benchmark/benchmark.h>

#include "../tests/app/ListViewFixture.h"
#include "engine/core/Engine.h"

namespace {

void BM_ScrollStep10000Rows(benchmark::State& state) {
    eng::Engine engine;
    ListRowView* view = MakeListView(1000);
    view->Init(EvenRows(10000, 120), 1);
    // A step of about 14 canvas units, the move of a steady drag in one frame.
    const float step = 14.0f / (view->totalHeight() - view->viewportHeight());
    float position = 1;
    float direction = -1;
    for (auto _ : state) {
        position += direction * step;
        if (position < 0 || position > 1) {
            direction = -direction;
            position += 2 * direction * step;
        }
        view->UpdateByPosition(position);
        benchmark::DoNotOptimize(view->validCells().data());
    }
    state.counters["cells"] = static_cast<double>(view->pool.created());
    state.counters["visible"] = static_cast<double>(view->validCells().size());
}
BENCHMARK(BM_ScrollStep10000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Update cost of 500 concurrent tweens (positions, scales, colours and a
// few sequences), one frame at a time.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"

namespace {

using namespace eng;

// The 500 objects fall into five groups of 100 by i % 5, so every kind of tween weighs the same in
// the total.
void BM_Update500Tweens(benchmark::State& state) {
    Engine engine;
    std::vector<Color> colors(100);
    for (int i = 0; i < 500; ++i) {
        Transform* t = GameObject::Create("Box")->transform();
        switch (i % 5) {
            case 0:
                // With steps of 1/60, a duration of 1e6 takes 60 million steps, so the tweens stay
                // active and the load stays the same while it is timed.
                DOMove(t, {1, 2, 3}, 1e6f)->SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                DOScale(t, 2.0f, 1e6f)->SetEase(Ease::OutBack);
                break;
            case 2:
                DOJump(t, {4, 0, 4}, 2, 1, 1e6f);
                break;
            case 3: {
                // The tween keeps this pointer, so the vector has its full size from the start and
                // must not grow. Indices 3, 8, ... 498 map to colours 0, 1, ... 99.
                Color* c = &colors[i / 5];
                Tween::To<Color>([c] { return *c; }, [c](const Color& v) { *c = v; },
                                 Color(1, 0, 0), 1e6f);
                break;
            }
            case 4: {
                auto s = Tween::Sequence();
                // The scale runs beside the move and the rotation follows after the interval. The
                // halves of 5e5 keep a sequence about as long as the single tweens.
                s->Append(DOLocalMoveY(t, 1, 5e5f))->Join(DOScale(t, 0.5f, 5e5f));
                s->AppendInterval(1)->Append(DORotate(t, {0, 90, 0}, 5e5f));
                break;
            }
        }
    }
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
    state.counters["tweens"] = static_cast<double>(Tween::ActiveCount());
}
BENCHMARK(BM_Update500Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Cost of one frame with 10,000 live components, and of resuming 10,000 routines.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Update does a single float addition, so the benchmark's time goes to the engine's pass over the
// components and not to work inside them.
struct Spinner : eng::Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

struct Idle : eng::Component {};

// Never returns: each resume runs one turn of the loop and suspends again, so the 10,000 routines
// stay alive for the whole run.
eng::Routine Loop() {
    while (true) co_await eng::WaitNextFrame();
}

void BM_FrameWith10kComponents(benchmark::State& state) {
    eng::Engine engine;
    auto* root = eng::GameObject::Create("root");
    for (int i = 0; i < 10000; ++i)
        eng::GameObject::Create("c", root->transform())->AddComponent<Spinner>();
    // One untimed step first, so that work done only on the components' first frame stays out of
    // the figures.
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_FrameWith10kComponents)->Unit(benchmark::kMicrosecond);

void BM_Resume10kRoutines(benchmark::State& state) {
    eng::Engine engine;
    auto* host = eng::GameObject::Create("host")->AddComponent<Idle>();
    for (int i = 0; i < 10000; ++i) host->StartRoutine(Loop());
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_Resume10kRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

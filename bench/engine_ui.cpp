// Layout plus draw of a 200-node panel (images and labels) on the
// off-screen software renderer, the way headless screenshots draw it.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void BM_Panel200(benchmark::State& state) {
    eng::Engine engine;
    eng::Display display;
    eng::Display::Options o;
    o.headless = true;
    o.width = 405;
    o.height = 720;
    // Everything below draws into this off-screen display, which is made the main one before the
    // canvas is created.
    display.Open(o);
    eng::Display::SetMain(&display);
    eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>("Canvas");
    root->AddComponent<eng::Canvas>();
    // 100 rows, each an image with a label: 200 nodes.
    for (int i = 0; i < 100; ++i) {
        auto* row = eng::GameObject::Create<eng::RectTransform>("Row", root->transform());
        auto* rt = static_cast<eng::RectTransform*>(row->transform());
        // Anchored to both top corners of the parent, a row follows its width less 40 units; with
        // the pivot on the top edge, the position below is that of the row's top.
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({-40, 24});
        // Rows start 12 units apart going down, y being negative below the anchor: row 99 starts
        // at -1188.
        rt->SetAnchoredPosition({0, -12.0f * i});
        row->AddComponent<eng::Image>()->SetColor(eng::Color::FromHex(i % 2 ? 0xFFF1D6 : 0xFBE3B8));
        auto* label = eng::GameObject::Create<eng::RectTransform>("Label", rt);
        static_cast<eng::RectTransform*>(label->transform())->Stretch();
        // The texts mix Chinese, a colour tag, a symbol and digits, and differ from row to row:
        // row 7 shows 7 and x70.
        label->AddComponent<eng::Text>()->SetText(
            eng::StrFormat("第 {0} 关 <color=#E0533B>★</color> x{1}", i, i * 10));
    }
    // No engine step runs in the loop, so only the canvas pass is timed.
    for (auto _ : state) {
        eng::Canvas::DrawAll(display);
        // Makes the compiler treat the memory written by the draw as read, so the writes are not
        // dropped.
        benchmark::ClobberMemory();
    }
    eng::Display::SetMain(nullptr);
}
BENCHMARK(BM_Panel200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

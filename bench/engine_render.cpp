// Software-render time of one 720 x 1280 frame of a 9 x 12 board with 40
// boxes (checkered ground, walls, lit boxes, one outlined), off-screen.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace {

using namespace eng;

// Fills the current engine with the scene, so an Engine must exist before the call. The objects
// are kept by raw pointer only while they are set up.
void BuildBoard() {
    constexpr int kW = 9, kH = 12;
    auto* camGo = GameObject::Create("Camera");
    camGo->transform()->SetEulerAngles({58, 0, 0});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 40;
    // Backs the camera off 30 units against its own view direction from the ground point (4.5, 0,
    // 5.4), so that point lies on the view axis. The rotation has to be set before this, since
    // forward() depends on it.
    camGo->transform()->SetPosition(Vec3{4.5f, 0, 5.4f} - camGo->transform()->forward() * 30);

    Material::SetGlobalVector("_LevelSize", {kW, kH, 0, 0});
    auto ground = std::make_shared<Material>("Ground", Color(0.86f, 0.89f, 0.93f));
    auto* g = GameObject::Create("Ground");
    g->transform()->SetPosition({4.5f, 0, 6});
    g->transform()->SetLocalScale({kW, 1, kH});
    g->AddComponent<MeshRenderer>(Mesh::Plane(), ground);

    auto wall = std::make_shared<Material>("Lit", Color(0.35f, 0.42f, 0.53f));
    auto wallMesh = Mesh::Box({1, 0.3f, 0.3f});
    // Wall pieces are 0.3 thick and centred 0.15 outside the board, so their inner faces lie on
    // its edges, z = 0 and z = 12. This loop makes 18 pieces and the next one 24.
    for (int x = 0; x < kW; ++x)
        for (float z : {-0.15f, kH + 0.15f}) {
            auto* w = GameObject::Create("Wall");
            w->transform()->SetPosition({x + 0.5f, 0.15f, z});
            w->AddComponent<MeshRenderer>(wallMesh, wall);
        }
    for (int z = 0; z < kH; ++z)
        for (float x : {-0.15f, kW + 0.15f}) {
            auto* w = GameObject::Create("Wall");
            w->transform()->SetPosition({x, 0.15f, z + 0.5f});
            // The shared wall mesh is long in x; the quarter turn lays its long side along z for
            // the side walls.
            w->transform()->SetEulerAngles({0, -90, 0});
            w->AddComponent<MeshRenderer>(wallMesh, wall);
        }

    auto boxMesh = Mesh::Box({0.86f, 0.55f, 0.86f});
    auto outline = std::make_shared<Material>("Outline");
    outline->SetColor("_OutlineColor", Color::White());
    for (int i = 0; i < 40; ++i) {
        // 7 shares no factor with 9, nor 5 with 12, so the boxes reach every column and every row:
        // box 10 lands at x = 70 % 9 = 7, z = 50 % 12 = 2.
        int x = (i * 7) % kW, z = (i * 5) % kH;
        // A material per box, so no two boxes share a colour: red climbs from 0.2 to 0.98 while
        // blue falls from 0.9 to 0.12.
        auto m = std::make_shared<Material>("Lit", Color(0.2f + 0.02f * i, 0.5f, 0.9f - 0.02f * i));
        auto* b = GameObject::Create("Box");
        b->transform()->SetPosition({x + 0.5f, 0.275f, z + 0.5f});
        auto* r = b->AddComponent<MeshRenderer>(boxMesh, m);
        if (i == 0) r->AddMaterial(outline);
    }
}

void BM_SoftwareFrame720x1280Board40Boxes(benchmark::State& state) {
    // Declaration order matters: locals are destroyed in reverse, so the renderer goes before the
    // display it refers to, and the engine goes last.
    Engine engine;
    Display display;
    Display::Options o;
    o.width = 720;
    o.height = 1280;
    o.headless = true;
    if (!display.Open(o)) {
        state.SkipWithError("no off-screen display");
        return;
    }
    Display::SetMain(&display);
    Renderer renderer(display);
    BuildBoard();
    for (auto _ : state) renderer.DrawFrame();
    state.counters["triangles"] = static_cast<double>(renderer.lastTriangleCount());
    // The main display is a pointer to a local, so it is cleared before that local goes out of
    // scope.
    Display::SetMain(nullptr);
}
BENCHMARK(BM_SoftwareFrame720x1280Board40Boxes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

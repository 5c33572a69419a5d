#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRaster.h"
#include "engine/render/WorldText.h"

using eng::Color;
using eng::Material;
using eng::Mesh;
using eng::Vec3;

namespace {

struct Rgb {
    int r, g, b;
};

// A known scene on a 200 x 200 software surface: a camera 5 units in front
// of the origin looking at it.
class HeadlessRenderTest : public EngineTest {
  protected:
    eng::Display display;
    std::unique_ptr<eng::Renderer> renderer;
    eng::Camera* cam = nullptr;

    void SetUp() override {
        eng::Display::Options o;
        o.width = 200;
        o.height = 200;
        o.headless = true;
        ASSERT_TRUE(display.Open(o));
        eng::Display::SetMain(&display);
        renderer = std::make_unique<eng::Renderer>(display);
        auto* go = eng::GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -5});
        cam = go->AddComponent<eng::Camera>();
        cam->fieldOfView = 60;
        cam->backgroundColor = Color::FromHex(0x102030);
    }

    eng::MeshRenderer* AddBox(const Vec3& at, eng::MaterialPtr m, const Vec3& euler = {}) {
        auto* go = eng::GameObject::Create("Box");
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<eng::MeshRenderer>(Mesh::Box(), std::move(m));
    }

    // The camera 10 units above, looking down on a 4 x 4 checker of white and
    // black cells 4 units across; returns its material.
    eng::MaterialPtr LookDownOnGround() {
        cam->transform()->SetPosition({0, 10, 0});
        cam->transform()->SetEulerAngles({90, 0, 0});
        Material::SetGlobalVector("_LevelSize", {4, 4, 0, 0});
        auto ground = std::make_shared<Material>("Ground", Color(1, 1, 1));
        ground->SetColor("_Color2", Color(0, 0, 0));
        auto* go = eng::GameObject::Create("Ground");
        go->transform()->SetLocalScale({4, 1, 4});
        go->AddComponent<eng::MeshRenderer>(Mesh::Plane(), ground);
        return ground;
    }

    Rgb Pixel(int x, int y) {
        Uint32 p = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(display.renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
};

void ExpectColor(const Rgb& got, const Rgb& want, int tolerance = 2) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

}  // namespace

TEST_F(HeadlessRenderTest, UnlitBoxOverBackgroundAndOverlaysOnTop) {
    AddBox({0, 0, 0}, std::make_shared<Material>("Unlit", Color(1, 0, 0)));
    int overlayCalls = 0;
    renderer->AddOverlay(10, [&](eng::Display& d) {
        ++overlayCalls;
        eng::draw::SetColor(d.renderer(), {0, 255, 0, 255});
        eng::draw::FillRect(d.renderer(), {0, 0, 20, 20});
    });
    renderer->AddOverlay(5, [&](eng::Display& d) {  // lower order: drawn first, covered
        eng::draw::SetColor(d.renderer(), {0, 0, 255, 255});
        eng::draw::FillRect(d.renderer(), {0, 0, 30, 30});
    });
    renderer->DrawFrame();
    // The front face, 4.5 units away, spans rows 81 to 119.
    ExpectColor(Pixel(100, 100), {255, 0, 0});
    ExpectColor(Pixel(100, 83), {255, 0, 0});
    ExpectColor(Pixel(100, 78), {0x10, 0x20, 0x30});
    ExpectColor(Pixel(190, 190), {0x10, 0x20, 0x30});
    ExpectColor(Pixel(10, 10), {0, 255, 0});
    ExpectColor(Pixel(25, 25), {0, 0, 255});
    EXPECT_EQ(overlayCalls, 1);
    EXPECT_EQ(renderer->lastTriangleCount(), 2u);  // only the front face faces us
}

TEST_F(HeadlessRenderTest, LitFacesAreShadedByTheirAngleToTheLight) {
    // Turned so the top and the front both show.
    cam->transform()->SetPosition({0, 4, -4});
    cam->transform()->SetEulerAngles({45, 0, 0});
    AddBox({0, 0, 0}, std::make_shared<Material>("Lit", Color(1, 1, 1)));
    renderer->DrawFrame();
    auto& light = renderer->lighting();
    int top = static_cast<int>(light.Intensity(Vec3::Up()) * 255 + 0.5f);
    int front = static_cast<int>(light.Intensity({0, 0, -1}) * 255 + 0.5f);
    EXPECT_GT(top, front);
    ExpectColor(Pixel(100, 85), {top, top, top});
    ExpectColor(Pixel(100, 115), {front, front, front});
}

TEST_F(HeadlessRenderTest, NearerBoxesCoverFartherOnesAndOutlinesRimTheirMesh) {
    AddBox({0, 0, 3}, std::make_shared<Material>("Unlit", Color(0, 0, 1)))
        ->transform()
        ->SetLocalScale({3, 3, 1});
    auto* front = AddBox({0, 0, 0}, std::make_shared<Material>("Unlit", Color(1, 0, 0)));
    auto outline = std::make_shared<Material>("Outline");
    outline->SetColor("_OutlineColor", Color(1, 1, 0));
    outline->SetFloat("_OutlineWidth", 0.1f);
    front->AddMaterial(outline);
    renderer->DrawFrame();
    ExpectColor(Pixel(100, 100), {255, 0, 0});   // the front box, rows 81 to 119
    ExpectColor(Pixel(100, 79), {255, 255, 0});  // just above it: the rim
    ExpectColor(Pixel(100, 70), {0, 0, 255});    // the far box around it, from row 65
}

TEST_F(HeadlessRenderTest, GroundDrawsACheckerOfTheLevelSize) {
    eng::MaterialPtr ground = LookDownOnGround();
    renderer->lighting().ambient = 1;
    renderer->lighting().diffuse = 0;
    renderer->DrawFrame();
    // Looking straight down: four cells across about 69 px; neighbours differ.
    Rgb a = Pixel(92, 92), b = Pixel(108, 92), c = Pixel(108, 108);
    EXPECT_NE(a.r, b.r);
    EXPECT_EQ(a.r, c.r);
}

TEST_F(HeadlessRenderTest, ScreenshotsAreTakenInPostRenderAndDrawingIsOnDemand) {
    AddBox({0, 0, 0}, std::make_shared<Material>("Unlit", Color(1, 0, 0)));
    int draws = 0;
    renderer->AddOverlay(0, [&](eng::Display&) { ++draws; });
    renderer->Install();
    renderer->SetDrawOnDemand(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(draws, 0);
    auto path = std::filesystem::temp_directory_path() / "lumoro_render_test.png";
    std::filesystem::remove(path);
    bool saved = false;
    renderer->RequestScreenshot(path.string(), [&](bool ok) { saved = ok; });
    engine.Step(1.0 / 60);
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(saved);
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
}

TEST_F(HeadlessRenderTest, ParticlesTakeTheirMaterialsColour) {
    auto* fx = eng::GameObject::Create("Fx")->AddComponent<eng::ParticleSystem>();
    fx->shape = eng::ParticleSystem::Shape::Point;
    fx->startSpeed = 0;
    fx->startSize = 1;
    fx->material = std::make_shared<Material>("Unlit", Color(0, 1, 0));
    fx->bursts = {{0, 1}};
    fx->Play();
    renderer->DrawFrame();
    ExpectColor(Pixel(100, 100), {0, 255, 0});
    fx->material->SetColor(Color(1, 0, 1));
    renderer->DrawFrame();
    ExpectColor(Pixel(100, 100), {255, 0, 255});
    ExpectColor(Pixel(100, 60), {0x10, 0x20, 0x30});
}

TEST_F(HeadlessRenderTest, WorldTextFacesItsWayAndShowsOnTheBoxItLabels) {
    if (!eng::TextRaster::Shared().Available()) GTEST_SKIP() << "no font";
    AddBox({0, 0, 0}, std::make_shared<Material>("Unlit", Color(0, 0, 1)));
    auto* go = eng::GameObject::Create("Label");
    go->transform()->SetPosition({0, 0, -0.51f});  // just in front of the box
    auto* label = go->AddComponent<eng::WorldText>();
    label->text = "88";
    label->height = 0.8f;
    label->color = Color(1, 1, 0);
    auto countYellow = [&] {
        int n = 0;
        for (int y = 80; y < 120; ++y)
            for (int x = 80; x < 120; ++x) {
                Rgb p = Pixel(x, y);
                n += p.r > 200 && p.g > 200 && p.b < 80;
            }
        return n;
    };
    renderer->DrawFrame();
    EXPECT_GT(countYellow(), 40);
    // Turned away from the camera, the label is not drawn.
    go->transform()->SetEulerAngles({0, 180, 0});
    renderer->DrawFrame();
    EXPECT_EQ(countYellow(), 0);
}

TEST_F(HeadlessRenderTest, MaterialTweensRecolourWhatIsDrawn) {
    auto m = std::make_shared<Material>("Unlit", Color(1, 0, 0));
    m->SetFloat(Material::kOffset, 0.2f);
    AddBox({0, 0, 0}, m);
    eng::DOColor(m, Color(0, 0, 1), 0.5f)->SetEase(eng::Ease::Linear);
    eng::DOFloat(m, Material::kOffset, 0, 0.5f);
    engine.RunFor(0.25, 0.125);
    renderer->DrawFrame();
    ExpectColor(Pixel(100, 100), {128, 0, 128}, 3);
    engine.RunFor(0.5, 0.125);
    EXPECT_FLOAT_EQ(m->GetFloat(Material::kOffset), 0);
    renderer->DrawFrame();
    ExpectColor(Pixel(100, 100), {0, 0, 255});
}

TEST_F(HeadlessRenderTest, CamerasDrawByDepthAndOnlyTheFirstClearingOneClears) {
    AddBox({0, 0, 0}, std::make_shared<Material>("Unlit", Color(1, 0, 0)));
    // A second camera drawn later sees a green box far off to the side, on
    // top of what the first drew.
    AddBox({100, 0, 0}, std::make_shared<Material>("Unlit", Color(0, 1, 0)));
    auto* go = eng::GameObject::Create("Overlay camera");
    go->transform()->SetPosition({100.6f, 0, -5});
    auto* second = go->AddComponent<eng::Camera>();
    second->depth = 1;
    second->backgroundColor = Color(1, 1, 1);  // not used: the first camera clears
    renderer->DrawFrame();
    ExpectColor(Pixel(80, 100), {0, 255, 0});   // the second camera's box over the red one
    ExpectColor(Pixel(110, 100), {255, 0, 0});  // the first camera's box where the green is not
    ExpectColor(Pixel(190, 10), {0x10, 0x20, 0x30});
}

TEST_F(HeadlessRenderTest, GroundCheckerRunsOnOverItsBorder) {
    eng::MaterialPtr ground = LookDownOnGround();
    renderer->DrawFrame();
    // The plane ends at x 2 (pixel ~135); half a cell more would end at ~143.
    ExpectColor(Pixel(139, 100), {0x10, 0x20, 0x30});
    ground->SetFloat("_Border", 0.5f);
    renderer->DrawFrame();
    EXPECT_NE(Pixel(139, 100).b, 0x30);
    ExpectColor(Pixel(150, 100), {0x10, 0x20, 0x30});
}

TEST_F(HeadlessRenderTest, VertexColoursTintAndGlossBrightensLitFaces) {
    cam->transform()->SetPosition({0, 4, -4});
    cam->transform()->SetEulerAngles({45, 0, 0});
    auto mesh = Mesh::Box();
    mesh->SetColors(std::vector<Color>(mesh->vertices().size(), Color(0.5f, 0.5f, 0.5f)));
    auto unlit = std::make_shared<Material>("Unlit", Color(1, 1, 1));
    auto* go = eng::GameObject::Create("Box");
    auto* r = go->AddComponent<eng::MeshRenderer>(mesh, unlit);
    renderer->DrawFrame();
    ExpectColor(Pixel(100, 100), {128, 128, 128});
    auto lit = std::make_shared<Material>("Lit", Color(0.5f, 0.5f, 0.5f));
    r->SetMesh(Mesh::Box());
    r->SetSharedMaterial(lit);
    renderer->DrawFrame();
    int plain = Pixel(100, 85).r;
    lit->SetFloat(Material::kGloss, 0.5f);
    lit->SetFloat(Material::kShininess, 2);
    renderer->DrawFrame();
    EXPECT_GT(Pixel(100, 85).r, plain + 20);
}

TEST_F(HeadlessRenderTest, ACameraFloorFlattensWhatSinksBelowIt) {
    cam->transform()->SetPosition({0, 10, 0});
    cam->transform()->SetEulerAngles({90, 0, 0});
    // 13 units away the top face reaches ~6.6 px from the middle; drawn on
    // the floor, 10 units away, ~8.7 px.
    AddBox({0, -3, 0}, std::make_shared<Material>("Unlit", Color(1, 0, 0)));
    renderer->DrawFrame();
    ExpectColor(Pixel(108, 100), {0x10, 0x20, 0x30});
    cam->hasFloor = true;
    renderer->DrawFrame();
    ExpectColor(Pixel(108, 100), {255, 0, 0});
}

TEST_F(HeadlessRenderTest, ARowGroupCutsTrianglesAtItsSlotBorders) {
    eng::DrawList list(display.renderer(), *cam, 200, 200, renderer->lighting());
    const Vec3 tri[3] = {{-1.5f, 0, 0}, {1.5f, 0, 0}, {1.5f, 1, 0}};
    const Color white[3] = {Color::White(), Color::White(), Color::White()};
    list.BeginGroup({0, 0, 0});
    list.AddTriangle(tri, white, eng::DrawList::Cull::None);
    EXPECT_EQ(list.size(), 1u);
    list.Clear();
    // Three one-unit slots along x: the triangle is cut into a piece per slot
    // (the middle and last pieces are quads: two triangles each).
    list.BeginRowGroup({-1.5f, 0, 0}, {1, 0, 0}, 3);
    list.AddTriangle(tri, white, eng::DrawList::Cull::None);
    EXPECT_EQ(list.size(), 5u);
}

namespace {

// A frame after two that drew a red box at the middle, with one thing
// changed; what a point (the middle unless set) shows then.
struct FrameChange {
    const char* name;
    const char* shader;  // the box's to begin with
    std::function<void(eng::MeshRenderer&, eng::Camera&, eng::Lighting&)> change;
    Rgb shown;
    int x = 100, y = 100;
};

void PrintTo(const FrameChange& c, std::ostream* os) {
    *os << c.name;
}

class HeadlessRedrawTest : public HeadlessRenderTest,
                           public testing::WithParamInterface<FrameChange> {};

const FrameChange kFrameChanges[] = {
    {"MaterialRecoloured",
     "Unlit",
     [](eng::MeshRenderer& r, eng::Camera&, eng::Lighting&) {
         r.sharedMaterial()->SetColor(Color(0, 1, 0));
     },
     {0, 255, 0}},
    {"MaterialSwapped",
     "Unlit",
     [](eng::MeshRenderer& r, eng::Camera&, eng::Lighting&) {
         r.SetSharedMaterial(std::make_shared<Material>("Unlit", Color(0, 0, 1)));
     },
     {0, 0, 255}},
    {"ShaderChanged",
     "Unlit",
     [](eng::MeshRenderer& r, eng::Camera&, eng::Lighting&) {
         r.sharedMaterial()->SetShader("Outline");  // only the shell's white back shows
     },
     {255, 255, 255}},
    {"Moved",
     "Unlit",
     [](eng::MeshRenderer& r, eng::Camera&, eng::Lighting&) {
         r.transform()->SetPosition({3, 0, 0});
     },
     {0x10, 0x20, 0x30}},
    {"MeshRewritten",
     "Unlit",
     [](eng::MeshRenderer& r, eng::Camera&, eng::Lighting&) {
         std::vector<Vec3> v = r.mesh()->vertices();
         for (Vec3& p : v) p = p + Vec3{3, 0, 0};
         r.mesh()->SetVertices(std::move(v));
     },
     {0x10, 0x20, 0x30}},
    {"CameraMoved",
     "Unlit",
     [](eng::MeshRenderer&, eng::Camera& c, eng::Lighting&) {
         c.transform()->SetPosition({3, 0, -5});
     },
     {0x10, 0x20, 0x30}},
    {"AnOutlineAdded",
     "Unlit",
     [](eng::MeshRenderer& r, eng::Camera&, eng::Lighting&) {
         auto outline = std::make_shared<Material>("Outline");
         outline->SetColor("_OutlineColor", Color(1, 1, 0));
         outline->SetFloat("_OutlineWidth", 0.3f);
         r.AddMaterial(outline);
     },
     {255, 255, 0},
     100,
     78},  // just above the front face (rows 81 to 119): the rim
    {"LightDimmed",
     "Lit",
     [](eng::MeshRenderer&, eng::Camera&, eng::Lighting& light) { light.ambient = 0.5f; },
     {128, 0, 0}},
};

}  // namespace

// Triangles are kept from frame to frame; whatever they were made from
// changes, the next frame shows the change.
TEST_P(HeadlessRedrawTest, ANewFrameShowsWhatChanged) {
    const FrameChange& c = GetParam();
    renderer->lighting().ambient = 1;  // lit faces in their own colour
    renderer->lighting().diffuse = 0;
    auto* box = AddBox({0, 0, 0}, std::make_shared<Material>(c.shader, Color(1, 0, 0)));
    renderer->DrawFrame();
    renderer->DrawFrame();
    ExpectColor(Pixel(100, 100), {255, 0, 0});
    c.change(*box, *cam, renderer->lighting());
    renderer->DrawFrame();
    ExpectColor(Pixel(c.x, c.y), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Changes, HeadlessRedrawTest, testing::ValuesIn(kFrameChanges),
                         [](const testing::TestParamInfo<FrameChange>& i) {
                             return std::string(i.param.name);
                         });

// The ground's pixels kept from earlier frames: the same as drawn, under
// what moves over it, and drawn anew when it or the clear colour changes.
TEST_F(HeadlessRenderTest, TheKeptGroundShowsAsDrawnUntilItChanges) {
    eng::MaterialPtr ground = LookDownOnGround();
    renderer->lighting().ambient = 1;
    renderer->lighting().diffuse = 0;
    auto* box = AddBox({-1.5f, 0, 1.5f}, std::make_shared<Material>("Unlit", Color(1, 0, 0)));
    box->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto screen = [&] {
        std::vector<Uint32> px(200 * 200);
        SDL_RenderReadPixels(display.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(),
                             200 * 4);
        return px;
    };
    renderer->DrawFrame();
    const std::vector<Uint32> first = screen();
    // Cells are ~17 px across from (100, 100); the box stands on the far left one.
    ExpectColor(Pixel(75, 75), {255, 0, 0});
    for (int frame = 0; frame < 3; ++frame) {
        renderer->DrawFrame();
        EXPECT_TRUE(screen() == first) << "frame " << frame;
    }
    box->transform()->SetPosition({10, 0, 10});
    renderer->DrawFrame();
    renderer->DrawFrame();
    const Rgb cell = Pixel(75, 75);
    EXPECT_TRUE((cell.r == 255 && cell.g == 255) || (cell.r == 0 && cell.g == 0));
    ground->SetColor(Color(0, 0, 1));
    ground->SetColor("_Color2", Color(0, 0, 1));
    renderer->DrawFrame();
    ExpectColor(Pixel(75, 75), {0, 0, 255});

    // Turned a quarter, the ground is a diamond: the corners of the square
    // round it are the cleared screen, kept with it.
    eng::GameObject::FindByName("Ground")->transform()->SetEulerAngles({0, 45, 0});
    for (int frame = 0; frame < 3; ++frame) renderer->DrawFrame();
    ExpectColor(Pixel(100, 100), {0, 0, 255});
    ExpectColor(Pixel(62, 62), {0x10, 0x20, 0x30});
    cam->backgroundColor = Color(0, 1, 0);
    for (int frame = 0; frame < 3; ++frame) {
        renderer->DrawFrame();
        ExpectColor(Pixel(62, 62), {0, 255, 0});
    }
}

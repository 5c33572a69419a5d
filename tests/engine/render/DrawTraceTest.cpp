#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "drawreplay/DrawReplay.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawTestScene.h"
#include "engine/render/DrawTrace.h"
#include "engine/render/Layer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPainter.h"

using eng::Color;
using eng::Vec3;

namespace {

using drawtest::Pixels;

// A small headless scene drawn through every kind of draw call the engine
// makes: a clear, an opaque box (geometry without blending), opaque and
// see-through fills, a clipped fill, a scaled texture copy with colour and
// alpha mods, textured triangles, and a picture in the rasteriser's byte
// order copied as it is (SDL blends each source format its own way).
class DrawTraceTest : public EngineTest {
  protected:
    static constexpr int kW = 96, kH = 64;
    eng::Display display;
    std::unique_ptr<eng::Renderer> renderer;
    eng::TexturePtr texture;
    eng::TexturePtr picture;
    eng::TexturePtr late;  // made while a frame is drawn
    Color tint = Color(1, 1, 1, 1);
    std::filesystem::path trace = std::filesystem::temp_directory_path() /
                                  ("draw_trace_test_" + std::to_string(::getpid()) + ".bin");

    void SetUp() override {
        eng::Display::Options o;
        o.width = kW;
        o.height = kH;
        o.headless = true;
        ASSERT_TRUE(display.Open(o));
        ASSERT_TRUE(eng::DrawTrace::Start(trace.string(), display.renderer()));
        renderer = std::make_unique<eng::Renderer>(display);
        auto* go = eng::GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -5});
        auto* cam = go->AddComponent<eng::Camera>();
        cam->backgroundColor = Color::FromHex(0x203040);
        eng::GameObject::Create("Box")->AddComponent<eng::MeshRenderer>(
            eng::Mesh::Box(), std::make_shared<eng::Material>("Unlit", Color(0.9f, 0.2f, 0.1f)));
        texture = Gradient();
        picture = drawtest::Gradient(display.renderer(), 30, SDL_PIXELFORMAT_ABGR8888);
        renderer->AddOverlay(10, [this](eng::Display& d) { DrawUI(d); });
    }

    void TearDown() override {
        eng::DrawTrace::Stop();
        std::filesystem::remove(trace);
    }

    eng::TexturePtr Gradient() {
        eng::TexturePtr t = drawtest::Gradient(display.renderer());
        SDL_SetTextureScaleMode(t->sdl(), SDL_ScaleModeLinear);
        return t;
    }

    void DrawUI(eng::Display& d) {
        eng::UIPainter p(d.renderer(), kH);
        const auto quad = drawtest::Quad;
        Vec3 q[4];
        quad(2, 2, 30, 20, q);
        p.Fill(q, Color(0.1f, 0.8f, 0.3f, 1));
        quad(20, 10, 70, 40, q);
        p.Fill(q, Color(1, 1, 1, 0.4f));
        p.PushClip({50, 30}, {90, 60});
        quad(40, 20, 95, 63, q);
        p.Fill(q, Color(0.2f, 0.2f, 0.9f, 0.7f));
        p.PopClip();
        quad(60, 4, 92, 28, q);
        p.Blit(*texture, q, {}, tint);
        p.Triangles(texture.get(), {{4, 40, 0}, {4, 62, 0}, {40, 62, 0}}, {{0, 1}, {0, 0}, {1, 0}},
                    Color(1, 1, 1, 1));
        quad(44, 24, 60, 40, q);
        p.Blit(*picture, q, {}, Color(1, 1, 1, 1));
    }

    Pixels Screen() const { return drawtest::Screen(display.renderer(), kW, kH); }
};

Pixels Replayed(const SDL_Surface* s) {
    return drawtest::Of(s);
}

}  // namespace

// The replay draws what the engine drew, pixel for pixel, frame by frame,
// with the texture's changed mods and the engine's frame figures carried.
TEST_F(DrawTraceTest, ReplayDrawsTheEngineFramesByteForByte) {
    renderer->DrawFrame();
    Pixels first = Screen();
    eng::DrawTrace::Active()->FrameTime(2.5);
    tint = Color(1, 0.5f, 0.25f, 0.6f);
    renderer->DrawFrame();
    Pixels second = Screen();
    texture.reset();  // let go of between frames
    picture.reset();
    eng::DrawTrace::Stop();
    ASSERT_NE(first, second);

    drawreplay::Replay replay;
    std::string error;
    ASSERT_TRUE(replay.Open(trace.string(), error)) << error;
    EXPECT_EQ(replay.width(), kW);
    EXPECT_EQ(replay.height(), kH);
    drawreplay::Frame f;
    ASSERT_TRUE(replay.Next(f)) << replay.error();
    EXPECT_TRUE(f.timed);
    EXPECT_EQ(f.engineMs, 2.5);
    EXPECT_TRUE(Replayed(replay.surface()) == first);
    ASSERT_TRUE(replay.Next(f)) << replay.error();
    EXPECT_FALSE(f.timed);
    EXPECT_TRUE(Replayed(replay.surface()) == second);
    EXPECT_FALSE(replay.Next(f));
    EXPECT_EQ(replay.error(), "");
}

// A picture uploaded while a frame is drawn (a raster or a text made on
// first use) is part of that frame's drawing, and its replay uploads it in
// the timed part; one uploaded between frames is not.
TEST_F(DrawTraceTest, APictureUploadedWhileDrawingIsPartOfThatFrame) {
    renderer->AddOverlay(20, [this](eng::Display& d) {
        if (!late) late = drawtest::Gradient(d.renderer(), 60);
        eng::UIPainter p(d.renderer(), kH);
        Vec3 q[4];
        drawtest::Quad(70, 40, 86, 56, q);
        p.Blit(*late, q, {}, Color(1, 1, 1, 1));
    });
    renderer->DrawFrame();
    Pixels first = Screen();
    renderer->DrawFrame();
    eng::DrawTrace::Stop();

    drawreplay::Replay replay;
    std::string error;
    ASSERT_TRUE(replay.Open(trace.string(), error)) << error;
    drawreplay::Frame f;
    ASSERT_TRUE(replay.Next(f)) << replay.error();
    EXPECT_EQ(f.uploads, 1);  // not the pictures made before the frame
    EXPECT_TRUE(Replayed(replay.surface()) == first);
    ASSERT_TRUE(replay.Next(f)) << replay.error();
    EXPECT_EQ(f.uploads, 0);
}

// A ground behind the box is drawn, then read back and kept, then copied:
// the replay shows each of those frames as the engine drew it.
TEST_F(DrawTraceTest, AKeptGroundReplaysAsDrawn) {
    eng::Material::SetGlobalVector("_LevelSize", {3, 2, 0, 0});
    auto ground = std::make_shared<eng::Material>("Ground", Color(0.9f, 0.9f, 0.6f));
    ground->SetColor("_Color2", Color(0.3f, 0.6f, 0.3f));
    auto* go = eng::GameObject::Create("Ground");
    go->transform()->SetPosition({0, 0, 2});
    go->transform()->SetEulerAngles({-90, 0, 0});  // facing the camera
    go->transform()->SetLocalScale({6, 1, 4});
    go->AddComponent<eng::MeshRenderer>(eng::Mesh::Plane(), ground);
    std::vector<Pixels> drawn;
    for (int frame = 0; frame < 4; ++frame) {
        renderer->DrawFrame();
        drawn.push_back(Screen());
    }
    EXPECT_NE(drawn[0][kW * 20 + 30], drawn[0][0]);  // the ground shows left of the box
    texture.reset();
    eng::DrawTrace::Stop();

    drawreplay::Replay replay;
    std::string error;
    ASSERT_TRUE(replay.Open(trace.string(), error)) << error;
    drawreplay::Frame f;
    for (size_t frame = 0; frame < drawn.size(); ++frame) {
        ASSERT_TRUE(replay.Next(f)) << replay.error();
        EXPECT_TRUE(Replayed(replay.surface()) == drawn[frame]) << "frame " << frame;
        EXPECT_TRUE(drawn[frame] == drawn[0]) << "frame " << frame;
    }
    EXPECT_FALSE(replay.Next(f));
}

// A part of the frame flattened into a layer: drawn into it, faded (its
// pixels rewritten in place), drawn again when it changes, copied scaled.
// The replay shows each frame as the engine drew it.
TEST_F(DrawTraceTest, ALayerReplaysAsDrawn) {
    eng::Layer layer;
    float alpha = 0.5f, grow = 0;
    Color layerTint(1, 1, 1, 1);
    renderer->AddOverlay(20, [&](eng::Display& d) {
        const auto quad = drawtest::Quad;
        Vec3 q[4];
        layer.BeginRecording(d.renderer());
        {
            eng::UIPainter p(d.renderer(), kH);
            quad(30, 24, 66, 50, q);
            p.Fill(q, Color(0.9f, 0.9f, 0.2f, 1));
            p.PushClip({34, 20}, {60, 60});
            quad(26, 30, 58, 56, q);
            p.Blit(*texture, q, {}, layerTint);
            p.PopClip();
        }
        layer.EndRecording();
        const eng::Texture* picture = layer.Picture(alpha);
        if (!picture) return;
        const SDL_Rect& a = layer.area();
        quad(a.x - grow, kH - a.y - a.h - grow, a.x + a.w + grow, kH - a.y + grow, q);
        eng::UIPainter(d.renderer(), kH).Blit(*picture, q, {}, Color(1, 1, 1, 1));
    });
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"drawn", [] {}},
        {"faded further", [&] { alpha = 0.8f; }},
        {"drawn again", [&] { layerTint = Color(1, 0.5f, 0.5f, 1); }},
        {"copied scaled", [&] { grow = 6; }},
        {"opaque", [&] { alpha = 1; }},
    };
    std::vector<Pixels> drawn;
    for (const Step& step : steps) {
        step.change();
        renderer->DrawFrame();
        drawn.push_back(Screen());
    }
    EXPECT_NE(drawn[0], drawn[1]);
    texture.reset();
    eng::DrawTrace::Stop();

    drawreplay::Replay replay;
    std::string error;
    ASSERT_TRUE(replay.Open(trace.string(), error)) << error;
    drawreplay::Frame f;
    for (size_t i = 0; i < drawn.size(); ++i) {
        ASSERT_TRUE(replay.Next(f)) << replay.error();
        EXPECT_TRUE(Replayed(replay.surface()) == drawn[i]) << steps[i].what;
    }
    EXPECT_FALSE(replay.Next(f));
}

// Measured sections carry their labels; a trace cut short is reported, not
// replayed as if whole.
TEST_F(DrawTraceTest, SectionsAreLabelledAndACutTraceIsAnError) {
    eng::DrawTrace::Active()->SectionBegin();
    renderer->DrawFrame();
    eng::DrawTrace::Active()->FrameTime(1);
    eng::DrawTrace::Active()->SectionEnd("level start");
    renderer->DrawFrame();
    eng::DrawTrace::Stop();

    drawreplay::Frame f;
    {
        drawreplay::Replay replay;
        std::string error;
        ASSERT_TRUE(replay.Open(trace.string(), error)) << error;
        ASSERT_TRUE(replay.Next(f));
        EXPECT_EQ(f.sectionsEnded, std::vector<std::string>{"level start"});
    }
    std::filesystem::resize_file(trace, std::filesystem::file_size(trace) - 3);
    drawreplay::Replay replay;
    std::string error;
    ASSERT_TRUE(replay.Open(trace.string(), error)) << error;
    ASSERT_TRUE(replay.Next(f));
    EXPECT_FALSE(replay.Next(f));
    EXPECT_EQ(replay.error(), "broken record in a frame");
}

TEST(DrawTraceFile, NotATraceIsRefused) {
    auto path = std::filesystem::temp_directory_path() / "draw_trace_not_a_trace.bin";
    {
        std::FILE* f = std::fopen(path.string().c_str(), "wb");
        std::fputs("PNG....", f);
        std::fclose(f);
    }
    drawreplay::Replay replay;
    std::string error;
    EXPECT_FALSE(replay.Open(path.string(), error));
    EXPECT_NE(error.find("not a draw trace"), std::string::npos) << error;
    std::filesystem::remove(path);
}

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
#include "engine/render/DrawCalls.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/DrawTestScene.h"
#include "engine/render/DrawTrace.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPainter.h"

using eng::Color;
using eng::Vec3;

namespace {

using drawtest::Pixels;

// A headless scene like a pop-up over a level: a box (geometry), a fill and
// a picture under a see-through dim of the whole screen, a tinted picture
// over it. Every frame is drawn twice, once with the calls run one by one
// (the queue off) and once through the queue: the pixels must not differ.
class DrawQueueTest : public EngineTest {
  public:  // the steps of a table change the scene
    static constexpr int kW = 96, kH = 64;
    eng::Display display;
    std::unique_ptr<eng::Renderer> renderer;
    std::shared_ptr<eng::Material> boxMaterial;
    eng::TexturePtr under, top;
    // What the next frame draws.
    float underX = 30;
    float fillTop = 20;  // of the opaque fill under the dim
    bool dim = true;
    float dimAlpha = 0.6f;
    bool dimClipped = false;  // cut a pixel short of the screen: no dim
    bool cover = false;       // an opaque fill of the whole screen under the top picture
    bool topShown = true;
    Color tint = Color(1, 1, 1, 1);

    void SetUp() override {
        eng::Display::Options o;
        o.width = kW;
        o.height = kH;
        o.headless = true;
        ASSERT_TRUE(display.Open(o));
        renderer = std::make_unique<eng::Renderer>(display);
        auto* go = eng::GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -5});
        go->AddComponent<eng::Camera>()->backgroundColor = Color::FromHex(0x203040);
        boxMaterial = std::make_shared<eng::Material>("Unlit", Color(0.9f, 0.2f, 0.1f));
        eng::GameObject::Create("Box")->AddComponent<eng::MeshRenderer>(eng::Mesh::Box(),
                                                                        boxMaterial);
        under = Gradient(0);
        top = Gradient(90);
        renderer->AddOverlay(10, [this](eng::Display& d) { DrawUI(d); });
    }

    eng::TexturePtr Gradient(int shift) { return drawtest::Gradient(display.renderer(), shift); }

    void DrawUI(eng::Display& d) {
        eng::UIPainter p(d.renderer(), kH);
        const auto quad = drawtest::Quad;
        Vec3 q[4];
        quad(2, 2, 30, fillTop, q);
        p.Fill(q, Color(0.1f, 0.8f, 0.3f, 1));
        quad(underX, 36, underX + 16, 52, q);
        p.Blit(*under, q, {}, Color(1, 1, 1, 1));
        if (dim) {
            if (dimClipped) p.PushClip({0, 0}, {kW - 1, kH});
            quad(0, 0, kW, kH, q);
            p.Fill(q, Color(0.05f, 0.1f, 0.2f, dimAlpha));
            if (dimClipped) p.PopClip();
        }
        if (cover) {
            quad(0, 0, kW, kH, q);
            p.Fill(q, Color(0.3f, 0.3f, 0.35f, 1));
        }
        if (!topShown) return;
        quad(60, 4, 92, 28, q);
        p.Blit(*top, q, {}, tint);
    }

    Pixels Screen() const { return drawtest::Screen(display.renderer(), kW, kH); }

    // The frame one call at a time, then through the queue; the queue's
    // pixels (which must be the same).
    Pixels Frame() {
        display.drawQueue()->SetEnabled(false);
        renderer->DrawFrame();
        Pixels plain = Screen();
        display.drawQueue()->SetEnabled(true);
        renderer->DrawFrame();
        Pixels queued = Screen();
        EXPECT_TRUE(queued == plain) << "the queue changed the pixels";
        return queued;
    }

    const eng::DrawQueue::Report& Report() const { return display.drawQueue()->lastFrame(); }
};

bool Patched(const eng::DrawQueue::Report& r) {
    return r.backdropPatched.w > 0 && r.backdropPatched.h > 0;
}

enum class Backdrop { Straight, Drawn, FromScreen, Reused, Patched, Redimmed };

Backdrop Of(const eng::DrawQueue::Report& r) {
    if (r.backdropDrawn) return Backdrop::Drawn;
    if (r.sceneFromScreen) return Backdrop::FromScreen;
    if (r.backdropReused) return Backdrop::Reused;
    if (Patched(r)) return Backdrop::Patched;
    if (r.sceneReused) return Backdrop::Redimmed;
    return Backdrop::Straight;
}

const char* Name(Backdrop b) {
    switch (b) {
        case Backdrop::Straight:
            return "drawn straight";
        case Backdrop::Drawn:
            return "drawn and kept";
        case Backdrop::FromScreen:
            return "kept as the frame before left it on the screen";
        case Backdrop::Reused:
            return "reused";
        case Backdrop::Patched:
            return "patched";
        case Backdrop::Redimmed:
            return "the dim drawn again over the kept scene";
    }
    return "?";
}

}  // namespace

// The scene under a dim is kept from the dim's first frame, then copied; the
// picture over the dim may change meanwhile, and a dim that changes is laid
// again over the kept scene. A small change under the dim redraws only
// around it; a change of most of the scene, or a texture let go of, redraws
// it whole; a fill a pixel short of the screen is no dim. (Each frame is
// drawn straight before, so the screen never holds the frame before.)
TEST_F(DrawQueueTest, TheSceneUnderADimIsKeptWhileItStaysTheSame) {
    struct Step {
        const char* what;
        std::function<void(DrawQueueTest&)> change;
        Backdrop expected;
        int patchAtMost = kW;  // pixels a side of the part drawn again
    };
    const std::vector<Step> steps = {
        {"no dim yet", [](DrawQueueTest& t) { t.dim = false; }, Backdrop::Straight},
        {"a dim comes over the same scene", [](DrawQueueTest& t) { t.dim = true; },
         Backdrop::Drawn},
        {"the tint over the dim changes",
         [](DrawQueueTest& t) { t.tint = Color(1, .5f, .2f, .7f); }, Backdrop::Reused},
        {"the dim darkens", [](DrawQueueTest& t) { t.dimAlpha = 0.7f; }, Backdrop::Redimmed},
        {"and stays", [](DrawQueueTest&) {}, Backdrop::Reused},
        // Around the 16 px picture and where it was, 3 px away (and a pixel).
        {"a picture under the dim moves", [](DrawQueueTest& t) { t.underX = 33; },
         Backdrop::Patched, 20},
        {"still again", [](DrawQueueTest&) {}, Backdrop::Reused},
        {"the dim lightens", [](DrawQueueTest& t) { t.dimAlpha = 0.5f; }, Backdrop::Redimmed},
        {"the picture moves back as the dim darkens",
         [](DrawQueueTest& t) {
             t.underX = 30;
             t.dimAlpha = 0.6f;
         },
         Backdrop::Patched, 20},
        {"still once more", [](DrawQueueTest&) {}, Backdrop::Reused},
        {"the box changes colour",
         [](DrawQueueTest& t) { t.boxMaterial->SetColor("_Color", Color(0.2f, 0.4f, 0.9f)); },
         Backdrop::Patched},
        {"a fill under the dim grows over most of the screen",
         [](DrawQueueTest& t) { t.fillTop = 62; }, Backdrop::Drawn},
        {"the grown fill stays", [](DrawQueueTest&) {}, Backdrop::Reused},
        {"the picture under the dim is let go of and another takes its place",
         [](DrawQueueTest& t) {
             t.under.reset();
             t.under = t.Gradient(40);
         },
         Backdrop::Drawn},
        {"the new picture stays", [](DrawQueueTest&) {}, Backdrop::Reused},
        {"the dim falls a pixel short of the screen", [](DrawQueueTest& t) { t.dimClipped = true; },
         Backdrop::Straight},
        {"still short", [](DrawQueueTest&) {}, Backdrop::Straight},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change(*this);
        Frame();
        EXPECT_STREQ(Name(Of(Report())), Name(s.expected));
        if (s.expected == Backdrop::Reused) {
            EXPECT_GT(Report().drawsLeftOut, 0);
        }
        EXPECT_LE(Report().backdropPatched.w, s.patchAtMost);
        EXPECT_LE(Report().backdropPatched.h, s.patchAtMost);
    }
}

// The dim laid over a kept scene by the queue's own pass has the bytes SDL's
// blended fill gives: over every byte value (colour and alpha alike), for
// dims from the faintest to the nearly opaque.
TEST_F(DrawQueueTest, ADimOverAKeptSceneHasTheBytesOfABlendedFill) {
    SDL_Renderer* r = display.renderer();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const auto i = static_cast<std::uint32_t>(y * kW + x);
            static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                (i & 255) << 24 | (i * 7 & 255) << 16 | (i * 13 & 255) << 8 | (i * 29 & 255);
        }
    eng::TexturePtr scene = eng::Texture::FromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(scene->sdl(), SDL_BLENDMODE_NONE);
    const SDL_Rect whole{0, 0, kW, kH};
    eng::DrawQueue& queue = *display.drawQueue();
    const auto frame = [&](SDL_Color dim) {
        queue.Begin();
        eng::draw::SetColor(r, {0, 0, 0, 255});
        eng::draw::Clear(r);
        eng::draw::Copy(r, scene->sdl(), whole, whole);
        eng::draw::SetBlendMode(r, SDL_BLENDMODE_BLEND);
        eng::draw::SetColor(r, dim);
        eng::draw::FillRect(r, whole);
        queue.End();
        return Screen();
    };
    const struct {
        const char* what;
        SDL_Color dim;
    } dims[] = {
        {"the faintest", {0, 0, 0, 1}},
        {"black, half", {0, 0, 0, 128}},
        {"a panel's", {13, 26, 51, 153}},
        {"a colour", {13, 200, 77, 77}},
        {"white, nearly opaque", {255, 255, 255, 254}},
    };
    bool first = true;
    for (const auto& d : dims) {
        SCOPED_TRACE(d.what);
        queue.SetEnabled(false);
        const Pixels plain = frame(d.dim);
        queue.SetEnabled(true);
        EXPECT_TRUE(frame(d.dim) == plain);
        EXPECT_STREQ(Name(Of(Report())), Name(first ? Backdrop::Drawn : Backdrop::Redimmed));
        first = false;
    }
}

// A dim that comes over the scene the frame before left on the screen keeps
// that scene without drawing it; a scene that differs in any call, or whose
// picture was let go of since, is drawn.
TEST_F(DrawQueueTest, ADimOverTheFrameBeforeTakesTheSceneFromTheScreen) {
    const struct {
        const char* what;
        std::function<void(DrawQueueTest&)> change;  // between the frame before and the dim's
        Backdrop expected;
    } cases[] = {
        {"the same scene", [](DrawQueueTest&) {}, Backdrop::FromScreen},
        {"a picture under the dim moves", [](DrawQueueTest& t) { t.underX += 1; }, Backdrop::Drawn},
        {"the picture is let go of and another takes its place",
         [](DrawQueueTest& t) {
             t.under.reset();
             t.under = t.Gradient(40);
         },
         Backdrop::Drawn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The frame before ends with the scene; the dim comes with a picture over it.
        dim = topShown = false;
        Frame();
        renderer->DrawFrame();  // through the queue: the screen holds this frame
        c.change(*this);
        dim = topShown = true;
        renderer->DrawFrame();
        EXPECT_STREQ(Name(Of(Report())), Name(c.expected));
        const Pixels queued = Screen();
        display.drawQueue()->SetEnabled(false);
        renderer->DrawFrame();
        display.drawQueue()->SetEnabled(true);
        EXPECT_TRUE(queued == Screen()) << "the queue changed the pixels";
    }
}

// What an opaque fill of the whole screen hides is not drawn at all.
TEST_F(DrawQueueTest, WhatAnOpaqueFillOfTheScreenHidesIsLeftOut) {
    dim = false;
    cover = true;
    Frame();
    // The clear, the box, the fill and the picture under it.
    EXPECT_EQ(Report().drawsLeftOut, 4);
    EXPECT_STREQ(Name(Of(Report())), Name(Backdrop::Straight));
    cover = false;
    Frame();
    EXPECT_EQ(Report().drawsLeftOut, 0);  // nothing hides the scene now
}

// A trace of frames served from the kept backdrop replays to the same
// pixels: the replay draws the backdrop into a texture of its own, from the
// pixels traced (the scene taken from the screen, a part patched).
TEST_F(DrawQueueTest, TheReplayDrawsTheKeptBackdropToo) {
    auto trace = std::filesystem::temp_directory_path() /
                 ("draw_queue_test_" + std::to_string(::getpid()) + ".bin");
    ASSERT_TRUE(eng::DrawTrace::Start(trace.string(), display.renderer()));
    under = Gradient(0);  // uploaded while tracing, so the trace has their pixels
    top = Gradient(90);
    std::vector<Pixels> frames;
    dim = topShown = false;
    for (float x : {30.0f, 30.0f, 30.0f, 34.0f}) {
        underX = x;
        renderer->DrawFrame();
        frames.push_back(Screen());
        if (frames.size() == 2) {
            EXPECT_TRUE(Report().sceneFromScreen);
        }
        dim = topShown = true;
    }
    EXPECT_TRUE(Patched(Report()));
    eng::DrawTrace::Stop();

    drawreplay::Replay replay;
    std::string error;
    ASSERT_TRUE(replay.Open(trace.string(), error)) << error;
    drawreplay::Frame f;
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(replay.Next(f)) << replay.error();
        EXPECT_TRUE(drawtest::Of(replay.surface()) == frames[i]);
    }
    EXPECT_FALSE(replay.Next(f));
    EXPECT_EQ(replay.error(), "");
    std::filesystem::remove(trace);
}

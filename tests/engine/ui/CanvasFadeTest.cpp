#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Layer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PrepareRasters.h"

using namespace eng;

namespace {

constexpr int kW = 120, kH = 100;
using Pixels = std::vector<std::uint32_t>;

SpritePtr Solid(std::uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return Sprite::FromSurface(s);
}

// A panel over a grey ground: its own red picture, a blue and a green
// picture overlapping in the middle (screen 50..70 across) and a label.
class CanvasFade : public ::testing::Test {
  protected:
    UIScene s{kW, kH};
    GameObject* panel = nullptr;
    CanvasGroup* group = nullptr;
    GameObject* blue = nullptr;
    GameObject* green = nullptr;
    Text* label = nullptr;

    GameObject* Box(const char* name, Transform* parent, Vec2 pos, Vec2 size) {
        GameObject* g = GameObject::Create<RectTransform>(name, parent);
        auto* rt = static_cast<RectTransform*>(g->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return g;
    }

    const SpritePtr red_ = Solid(0xFFC82828), blue_ = Solid(0xFF2828C8), green_ = Solid(0xFF28C828);

    // The panel and its children under `parent`; returns the panel.
    GameObject* Build(Transform* parent) {
        panel = Box("Panel", parent, {0, 0}, {80, 60});
        group = panel->AddComponent<CanvasGroup>();
        panel->AddComponent<Image>()->SetSprite(red_);
        blue = Box("Blue", panel->transform(), {-10, 0}, {40, 40});
        blue->AddComponent<Image>()->SetSprite(blue_);
        green = Box("Green", panel->transform(), {10, 0}, {40, 40});
        green->AddComponent<Image>()->SetSprite(green_);
        GameObject* text = Box("Label", panel->transform(), {0, -22}, {80, 16});
        label = text->AddComponent<Text>();
        label->SetText("12");
        label->SetFontSize(12);
        return panel;
    }

    void SetUp() override {
        s.canvas->SetReferenceResolution({kW, kH});
        s.canvas->Refresh();
        GameObject* back = Box("Back", s.canvasObject->transform(), {0, 0}, {0, 0});
        static_cast<RectTransform*>(back->transform())->Stretch();
        back->AddComponent<Image>()->SetColor(Color::FromHex(0x406080));
        Build(s.canvasObject->transform());
    }

    Pixels Draw() {
        s.display.Clear(Color::Black());
        Canvas::DrawAll(s.display);
        Pixels px(static_cast<size_t>(kW) * kH);
        SDL_RenderReadPixels(s.display.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(),
                             kW * 4);
        return px;
    }
};

int Channel(std::uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 255);
}

// a over b by alpha, per channel.
std::uint32_t Over(std::uint32_t b, std::uint32_t a, float alpha) {
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const float v = Channel(b, shift) + (Channel(a, shift) - Channel(b, shift)) * alpha;
        out |= static_cast<std::uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

bool Near(std::uint32_t x, std::uint32_t y, int by) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(Channel(x, shift) - Channel(y, shift)) > by) return false;
    return true;
}

}  // namespace

// A faded panel is one picture: where the green lies over the blue only the
// green shows through, at the panel's alpha; drawn one by one it would show
// the red and the blue under it. Faded in and still, the frame is the one a
// panel that never faded draws.
TEST_F(CanvasFade, AFadeIsFlattenedAndEndsOnThePlainDrawing) {
    const auto plain = Draw();
    const std::uint32_t back = 0xFF406080, red = 0xFFC82828, blue = 0xFF2828C8, green = 0xFF28C828;
    auto at = [](const Pixels& px, int x, int y) {
        return px[static_cast<size_t>(y) * kW + x] | 0xFF000000u;
    };
    ASSERT_EQ(at(plain, 60, 50), green);
    ASSERT_EQ(at(plain, 25, 30), red);

    group->alpha = 0.5f;
    const float a = 128 / 255.0f;
    const long before = Layer::Redraws();
    auto faded = Draw();
    EXPECT_EQ(Layer::Redraws(), before + 1);
    EXPECT_TRUE(Near(at(faded, 60, 50), Over(back, green, a), 2)) << std::hex << at(faded, 60, 50);
    const std::uint32_t oneByOne = Over(Over(Over(back, red, a), blue, a), green, a);
    EXPECT_FALSE(Near(at(faded, 60, 50), oneByOne, 8));
    EXPECT_TRUE(Near(at(faded, 25, 30), Over(back, red, a), 2));
    EXPECT_EQ(at(faded, 5, 5), back);  // outside the panel

    // Popping up while fading: the picture drawn at rest for the fade serves
    // every step, copied scaled. The last step lands on scale 1 and alpha 1
    // while the scale still moves: a copy of that picture, pixel for pixel
    // the panel drawn piece by piece.
    const long unfaded = Layer::Redraws();
    Pixels last;
    for (float scale : {0.6f, 0.8f, 1.1f, 1.0f}) {
        panel->transform()->SetLocalScale({scale, scale, 1});
        group->alpha = std::min(1.0f, group->alpha + 0.2f);
        last = Draw();
    }
    EXPECT_EQ(Layer::Redraws(), unfaded);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(last == plain);
    // Still: drawn piece by piece again.
    EXPECT_TRUE(Draw() == plain);
}

// The picture is drawn again when what the panel draws changes, and only
// then; a fade alone rewrites its alpha bytes.
TEST_F(CanvasFade, TheLayerIsDrawnAgainOnlyWhenItsDrawingChanges) {
    group->alpha = 0.5f;
    Draw();
    const SpritePtr other = Solid(0xFF808000);
    const struct {
        const char* what;
        std::function<void()> change;
        bool drawnAgain;
    } steps[] = {
        {"nothing", [] {}, false},
        {"the fade", [&] { group->alpha = 0.6f; }, false},
        {"a text", [&] { label->SetText("34"); }, true},
        {"a sprite", [&] { blue->GetComponent<Image>()->SetSprite(other); }, true},
        {"a child hidden", [&] { green->SetActive(false); }, true},
        {"still hidden", [] {}, false},
        {"shown again", [&] { green->SetActive(true); }, true},
        {"a colour", [&] { blue->GetComponent<Image>()->SetColor(Color(1, 0.5f, 0.5f)); }, true},
        {"nothing again", [] {}, false},
    };
    for (const auto& step : steps) {
        step.change();
        const long before = Layer::Redraws();
        Draw();
        EXPECT_EQ(Layer::Redraws() - before, step.drawnAgain ? 1 : 0) << step.what;
    }
}

// A panel that opens the usual way (hidden, then fading in from half size
// with an overshoot) is drawn into its layer once, at rest, from its first
// visible frame to its last; then plainly.
TEST_F(CanvasFade, AnOpeningPopDrawsItsLayerOnce) {
    const auto plain = Draw();
    group->alpha = 0;
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    Draw();
    const long before = Layer::Redraws();
    const struct {
        float alpha, scale;
    } frames[] = {{0.1f, 0.5f}, {0.4f, 0.8f}, {0.7f, 1.08f}, {1, 1.02f}, {1, 1}};
    for (const auto& f : frames) {
        group->alpha = f.alpha;
        panel->transform()->SetLocalScale({f.scale, f.scale, 1});
        Draw();
    }
    EXPECT_EQ(Layer::Redraws(), before + 1);
    EXPECT_TRUE(Draw() == plain);
}

// A copy of the panel built ahead under a hidden holder is drawn into a
// layer kept aside; the panel's opening pop takes that picture over and
// draws again only where the panel differs from the copy (all of it when
// most of it does): its faded frame is the one of a layer drawn whole.
TEST_F(CanvasFade, APopDrawnAheadIsTakenOverAndDrawnAgainWhereItDiffers) {
    GameObject* const real = panel;
    CanvasGroup* const realGroup = group;
    GameObject* const realGreen = green;
    Text* const realLabel = label;
    const struct {
        const char* what;
        std::function<void()> change, undo;
        long redraws;
    } cases[] = {
        {"as built", [] {}, [] {}, 0},
        {"a label's text", [&] { realLabel->SetText("34"); }, [&] { realLabel->SetText("12"); }, 1},
        {"a child hidden", [&] { realGreen->SetActive(false); },
         [&] { realGreen->SetActive(true); }, 1},
        {"its own picture", [&] { real->GetComponent<Image>()->SetColor(Color(1, 0.5f, 0.5f)); },
         [&] { real->GetComponent<Image>()->SetColor(Color::White()); }, 1},
    };
    for (const auto& c : cases) {
        c.change();
        realGroup->alpha = 0.5f;
        const auto drawnWhole = Draw();
        realGroup->alpha = 1;
        Draw();

        GameObject* holder =
            GameObject::Create<RectTransform>("Prepare", s.canvasObject->transform(), false);
        static_cast<RectTransform*>(holder->transform())->Stretch();
        bool caught = false;
        DrawLayerAhead(Build(holder->transform()), [&] { caught = true; });
        Draw();
        EXPECT_TRUE(caught) << c.what;
        Engine::Destroy(holder);  // its calls are caught: the copy may go
        s.Frames(1);
        for (int step = 0; step < 10 && Layer::Aside() == 0; ++step) Draw();  // a step a draw
        EXPECT_EQ(Layer::Aside(), 1) << c.what;

        realGroup->alpha = 0;
        real->transform()->SetLocalScale({0.5f, 0.5f, 1});
        Draw();
        const long before = Layer::Redraws();
        realGroup->alpha = 0.3f;
        real->transform()->SetLocalScale({0.7f, 0.7f, 1});
        Draw();
        realGroup->alpha = 0.5f;
        real->transform()->SetLocalScale({1, 1, 1});
        EXPECT_TRUE(Draw() == drawnWhole) << c.what;
        EXPECT_EQ(Layer::Redraws() - before, c.redraws) << c.what;
        EXPECT_EQ(Layer::Aside(), 0) << c.what;
        c.undo();
        realGroup->alpha = 1;
        Draw();
    }
}

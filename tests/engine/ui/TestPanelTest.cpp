/*
 * Both tests draw through the real renderer and then read single pixels back at canvas
 * coordinates. One builds a panel from its prefab and checks the wiring before the picture, the
 * other draws a partly filled image and probes points on each side of the fill's edge. A pixel
 * read shows whatever was drawn last, so each probe needs a draw before it.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "UITestScene.h"
#include "engine/ui/Button.h"

using namespace eng;

namespace {

// The colour drawn at a canvas point in the last frame.
Color ColourAt(UIScene& s, float x, float y) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, s.display.width(), s.display.height(), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    SDL_RenderReadPixels(s.display.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                         shot->pitch);
    Vec2 p = s.At(x, y);
    // Screen y counts up from the bottom and surface rows count down from the top. The point has
    // to lie inside the canvas, as the row and column are not checked.
    int row = s.display.height() - static_cast<int>(p.y);
    // The pitch is in bytes and may include padding; dividing by 4 turns it into 32-bit pixels.
    Uint32 pixel =
        static_cast<Uint32*>(shot->pixels)[row * shot->pitch / 4 + static_cast<int>(p.x)];
    Uint8 r, g, b;
    SDL_GetRGB(pixel, shot->format, &r, &g, &b);
    SDL_FreeSurface(shot);
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}

TEST(TestPanel, BuildsFromItsPrefabAndDraws) {
    UIScene s;
    GameObject* panel = s.Build("prefabs/TestPanel");
    ASSERT_TRUE(panel);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(s.problems.empty()) << s.problems.front();
    auto* logic = panel->GetComponent<TestPanelLogic>();
    // A hard stop, because the lines below go through these pointers.
    ASSERT_TRUE(logic && logic->title && logic->content && logic->scroll && logic->toggle);
    EXPECT_EQ(logic->content->childCount(), 20u);
    ASSERT_TRUE(panel->Find("Star")->GetComponent<Image>()->sprite());
    EXPECT_TRUE(panel->Find("Star")->GetComponent<Image>()->sprite()->isVector());
    // Besides writing the file this clears and redraws the display, and that is the frame the
    // colour check below reads.
    ASSERT_TRUE(s.Shot("/tmp/lumoro_test_panel.png"));
    // The star's rim is drawn where the layout puts it (the star's centre: canvas 360, 230).
    SDL_Surface* png = IMG_Load("/tmp/lumoro_test_panel.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, s.display.width());
    SDL_FreeSurface(png);
    Color rim = ColourAt(s, 360, 230 - 60);
    EXPECT_GT(rim.r, 0.8f);
    EXPECT_GT(rim.g, 0.6f);
    EXPECT_LT(rim.b, 0.5f);
}

TEST(ImageFill, HorizontalAndRadialFillsCoverTheirPart) {
    UIScene s(720, 1280);
    GameObject* g = GameObject::Create<RectTransform>("Fill", s.canvasObject->transform());
    auto* rt = static_cast<RectTransform*>(g->transform());
    rt->SetSizeDelta({200, 200});  // canvas 260..460 x 540..740
    auto* img = g->AddComponent<Image>();
    // At this size the canvas scale is 1, so canvas units and pixels are the same length.
    img->SetType(Image::Type::Filled);
    img->SetFillAmount(0.25f);
    auto draw = [&] {
        s.display.Clear(Color::Black());
        Canvas::DrawAll(s.display);
    };
    draw();  // horizontal from the left: the left quarter
    // A quarter of 200 is 50, so the fill covers x 260..310: 280 is inside and 340 outside.
    EXPECT_GT(ColourAt(s, 280, 640).r, 0.8f);
    EXPECT_LT(ColourAt(s, 340, 640).r, 0.2f);
    img->SetFillMethod(Image::FillMethod::Radial360);
    // The centre is 360, 640 and a quarter turn is 90 degrees, so 400, 580 is filled and the
    // points left of or below the centre are not.
    img->SetFillOrigin(2);  // from the top, clockwise: the upper-right quarter
    draw();
    EXPECT_GT(ColourAt(s, 400, 580).r, 0.8f);
    EXPECT_LT(ColourAt(s, 320, 580).r, 0.2f);
    EXPECT_LT(ColourAt(s, 400, 700).r, 0.2f);
    // Three quarters leave only the upper left empty, which is where 320, 580 lies.
    img->SetFillAmount(0.75f);
    draw();
    EXPECT_GT(ColourAt(s, 400, 700).r, 0.8f);
    EXPECT_GT(ColourAt(s, 320, 700).r, 0.8f);
    EXPECT_LT(ColourAt(s, 320, 580).r, 0.2f);
}

}  // namespace

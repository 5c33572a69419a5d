/*
 * Measures and renders text runs on a headless display and checks sizes, cached textures and
 * pixels. Measuring needs only the font, while rendering also needs the display's renderer and
 * gives a texture that the raster keeps for later calls. Several cases compare texture pointers to
 * tell a cached run from a new one. The pixel case draws runs from a much used raster and from a
 * fresh one and compares what comes out.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/TextRaster.h"

using namespace eng;

namespace {

// Each test gets a new display and an empty raster, so the cached run counts start from zero.
class TextRasterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Display::Options o;
        o.headless = true;
        o.width = 160;
        o.height = 64;
        ASSERT_TRUE(display.Open(o));
        // The first limit is a number of runs, set high enough that only the cache test, which
        // lowers it, drops one.
        raster.SetCacheLimit(1024, 16u << 20);
    }
    Display display;
    TextRaster raster;
};

TEST_F(TextRasterTest, FindsTheCjkFaceAndMeasuresRuns) {
    ASSERT_TRUE(raster.Available()) << raster.fontFile();
    EXPECT_NE(raster.fontFile().find("wqy-microhei"), std::string::npos);
    // Han glyphs are full-width: one em each.
    EXPECT_EQ(raster.Advance(U'开', 32), 32);
    EXPECT_EQ(raster.Width("开始游戏", 32), 4 * 32);
    EXPECT_LT(raster.Advance(U'i', 32), 32);
    EXPECT_GE(raster.LineHeight(32), 32);
    EXPECT_GT(raster.Width("Ab", 32, true), 0);
    EXPECT_EQ(raster.Width("", 32), 0);
}

TEST_F(TextRasterTest, RememberedMeasuresGoWithTheFont) {
    ASSERT_TRUE(raster.Available());
    const std::string file = raster.fontFile();
    const int width = raster.Width("开始游戏", 32);
    ASSERT_GT(width, 0);
    EXPECT_EQ(raster.Width("开始游戏", 32), width);
    // No face can be loaded from this path, so a width that is still 128 would be a remembered one
    // from the old font. Both measures have to fall to 0.
    raster.SetFontFile("/nonexistent/font.ttc");
    EXPECT_EQ(raster.Width("开始游戏", 32), 0);
    EXPECT_EQ(raster.Advance(U'开', 32), 0);
    // Going back to the first file must bring the same numbers again, so the zeros must not be
    // remembered either.
    raster.SetFontFile(file);
    EXPECT_EQ(raster.Width("开始游戏", 32), width);
    EXPECT_EQ(raster.Advance(U'开', 32), 32);
}

TEST_F(TextRasterTest, RendersRunsAndCachesThemByTextSizeColourAndStyle) {
    TexturePtr a = raster.Render(display.renderer(), "关卡 12", 24, Color::White());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), raster.Width("关卡 12", 24));
    EXPECT_EQ(a->height(), raster.LineHeight(24));
    EXPECT_EQ(raster.Render(display.renderer(), "关卡 12", 24, Color::White()), a);
    // Alpha is the drawer's business: a fading run reuses the texture.
    EXPECT_EQ(raster.Render(display.renderer(), "关卡 12", 24, Color(1, 1, 1, 0.5f)), a);
    // Each of these three differs from the first run in one respect: colour, size or weight. With
    // the first that makes four cached runs; the half-transparent one added none.
    EXPECT_NE(raster.Render(display.renderer(), "关卡 12", 24, Color::Black()), a);
    EXPECT_NE(raster.Render(display.renderer(), "关卡 12", 25, Color::White()), a);
    EXPECT_NE(raster.Render(display.renderer(), "关卡 12", 24, Color::White(), true), a);
    EXPECT_EQ(raster.cachedRuns(), 4u);
    // An empty run has nothing to draw and gives no texture.
    EXPECT_FALSE(raster.Render(display.renderer(), "", 24, Color::White()));
}

// The pixels of a run, drawn alone at the top left of the screen.
std::vector<uint32_t> PixelsOf(Display& display, const TexturePtr& t) {
    SDL_Renderer* r = display.renderer();
    // Clearing to opaque black removes the run drawn before, which would otherwise show up in the
    // comparison.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // The target has the texture's own size, so nothing is scaled and the pixels compare one to
    // one.
    SDL_Rect at{0, 0, t->width(), t->height()};
    SDL_RenderCopy(r, t->sdl(), nullptr, &at);
    std::vector<uint32_t> out(static_cast<size_t>(at.w) * at.h);
    // Reads the frame back before it is presented. Each pixel is one 32-bit value, so a row takes
    // width * 4 bytes.
    SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, out.data(), at.w * 4);
    return out;
}

TEST_F(TextRasterTest, SizesAskedInAnyOrderMeasureAndDrawAsEachAlone) {
    ASSERT_TRUE(raster.Available());
    struct Ask {
        int px;
        bool bold;
    };
    // One weight's face serves every size: going back to a size must give
    // what a raster that only ever saw that size gives.
    const Ask asks[] = {{24, false}, {40, false}, {24, true}, {13, false}, {40, true}, {24, false}};
    for (const Ask& a : asks) {
        SCOPED_TRACE(testing::Message() << a.px << (a.bold ? " bold" : ""));
        // A new raster on each turn has seen no other size, while the fixture's raster carries
        // over everything asked before.
        TextRaster alone;
        const std::string run = a.bold ? "复活 x9" : "开始 Ab";
        EXPECT_EQ(raster.LineHeight(a.px), alone.LineHeight(a.px));
        EXPECT_EQ(raster.Ascent(a.px), alone.Ascent(a.px));
        EXPECT_EQ(raster.Advance(U'i', a.px, a.bold), alone.Advance(U'i', a.px, a.bold));
        EXPECT_EQ(raster.Width(run, a.px, a.bold), alone.Width(run, a.px, a.bold));
        TexturePtr ours = raster.Render(display.renderer(), run, a.px, Color::White(), a.bold);
        TexturePtr theirs = alone.Render(display.renderer(), run, a.px, Color::White(), a.bold);
        ASSERT_TRUE(ours && theirs);
        // Sizes are settled first, since pixel lists of different shapes would say nothing useful
        // about the drawing.
        ASSERT_EQ(ours->width(), theirs->width());
        ASSERT_EQ(ours->height(), theirs->height());
        EXPECT_EQ(PixelsOf(display, ours), PixelsOf(display, theirs));
    }
}

TEST_F(TextRasterTest, CacheStaysWithinItsBoundDroppingTheLeastRecentRun) {
    raster.SetCacheLimit(3, 16u << 20);
    TexturePtr first = raster.Render(display.renderer(), "一", 20, Color::White());
    raster.Render(display.renderer(), "二", 20, Color::White());
    raster.Render(display.renderer(), "三", 20, Color::White());
    raster.Render(display.renderer(), "一", 20, Color::White());  // refresh
    raster.Render(display.renderer(), "四", 20, Color::White());  // drops 二
    EXPECT_EQ(raster.cachedRuns(), 3u);
    // The test still holds the first texture, so a newly rendered one could not have the same
    // address: equal pointers mean the run stayed cached.
    EXPECT_EQ(raster.Render(display.renderer(), "一", 20, Color::White()), first);
}

TEST_F(TextRasterTest, TexturesOutlivingTheirRendererTurnEmpty) {
    TexturePtr t = raster.Render(display.renderer(), "再见", 20, Color::White());
    ASSERT_TRUE(t && !t->empty());
    // Closing the display takes its renderer away while the test still holds the texture. The
    // texture becomes empty but keeps its width, and measuring goes on working because it needs no
    // renderer.
    display.Close();
    EXPECT_TRUE(t->empty());
    EXPECT_EQ(t->width(), raster.Width("再见", 20));
}

}  // namespace

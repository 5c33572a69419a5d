#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/RasterPool.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Display.h"

using namespace eng;

namespace {

const char* kDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50" width="100" height="50">)"
    R"(<ellipse cx="50" cy="25" rx="50" ry="25" fill="#f80"/></svg>)";

class SpriteRasterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Display::Options o;
        o.headless = true;
        o.width = 64;
        o.height = 64;
        ASSERT_TRUE(display.Open(o));
        sprite = Sprite::FromSvg(kDisc);
        ASSERT_TRUE(sprite);
    }
    Display display;
    SpritePtr sprite;
};

TEST_F(SpriteRasterTest, SizeComesFromTheDocument) {
    EXPECT_FLOAT_EQ(sprite->size().x, 100);
    EXPECT_FLOAT_EQ(sprite->size().y, 50);
    EXPECT_FALSE(Sprite::FromSvg("not a picture"));
}

TEST_F(SpriteRasterTest, ASteadySizeIsRasterisedExactlyAndKept) {
    TexturePtr a = sprite->TextureFor(display.renderer(), 60, 30);
    ASSERT_TRUE(a);
    // The rasteriser keeps the aspect, so a side may differ by a pixel.
    EXPECT_NEAR(a->width(), 60, 1);
    EXPECT_NEAR(a->height(), 30, 1);
    EXPECT_EQ(sprite->TextureFor(display.renderer(), 60, 30), a);
}

TEST_F(SpriteRasterTest, AGrowingSizeRasterisesAtAFewStepsAtOrAboveIt) {
    sprite->TextureFor(display.renderer(), 100, 50);
    std::set<Texture*> made;
    for (int w = 10; w <= 100; w += 2) {
        TexturePtr t = sprite->TextureFor(display.renderer(), w, w / 2);
        ASSERT_TRUE(t);
        // Scaled down from a step, or up a little from the one below.
        EXPECT_GE(t->width(), 0.87 * w - 1);
        EXPECT_LE(t->width(), 2 * w + 1);
        made.insert(t.get());
    }
    // 10 to 100 is a bit over three octaves: half-octave steps, not 46 rasters.
    EXPECT_LE(made.size(), 9u);
    // Once the size holds still it is drawn from an exact raster again.
    sprite->TextureFor(display.renderer(), 37, 18);
    EXPECT_NEAR(sprite->TextureFor(display.renderer(), 37, 18)->width(), 37, 1);
}

TEST_F(SpriteRasterTest, APopAroundAKeptSizeIsDrawnFromThatRaster) {
    // A panel at rest, then opened again with a pop: from 60 % up past its
    // size and back. Nothing new is rasterised on the way.
    TexturePtr rest = sprite->TextureFor(display.renderer(), 100, 50);
    sprite->TextureFor(display.renderer(), 100, 50);
    for (int w : {60, 72, 85, 97, 108, 112, 104, 100, 100}) {
        sprite->Prepare(display.renderer(), w, w / 2);
        EXPECT_EQ(sprite->preparing(), 0u) << w;
        EXPECT_EQ(sprite->TextureFor(display.renderer(), w, w / 2), rest) << w;
    }
    // Far from any kept raster a size in motion still gets its own step.
    sprite->TextureFor(display.renderer(), 20, 10);
    EXPECT_LT(sprite->TextureFor(display.renderer(), 22, 11)->width(), 50);
}

TEST_F(SpriteRasterTest, ARasterStartedAtRestDrawsThePopThatFollows) {
    // A panel prepared at its rest size as it opens, then drawn shrunk by
    // its opening animation: the first frame waits for that raster instead
    // of making a smaller one, and the frames after draw from it too.
    sprite->Prepare(display.renderer(), 100, 50);
    TexturePtr t = sprite->TextureFor(display.renderer(), 60, 30);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->width(), 100, 1);
    EXPECT_EQ(sprite->preparing(), 0u);
    for (int w : {72, 90, 106, 100, 100}) {
        sprite->Prepare(display.renderer(), w, w / 2);
        EXPECT_EQ(sprite->TextureFor(display.renderer(), w, w / 2), t) << w;
    }
    EXPECT_EQ(sprite->preparing(), 0u);
}

// Frames pass until the rasters started ahead are textures.
void UploadAll(const Sprite& sprite) {
    for (int i = 0; i < 2000 && sprite.preparing() > 0; ++i) {
        Sprite::UploadPrepared(5);
        if (sprite.preparing() > 0) SDL_Delay(1);
    }
}

TEST_F(SpriteRasterTest, APictureMadeAheadAtRestDrawsItsScreensFirstFrames) {
    // A coming screen shows the picture at 100 x 50 (it may be on screen
    // elsewhere at another size). Its first frame is at rest, or the first
    // frame of a pop that starts at about half that size.
    struct Case {
        const char* name;
        bool shownElsewhere;
        int firstW;
    } cases[] = {{"at rest", true, 100},
                 {"popping in", true, 52},
                 {"popping, a little past", true, 112},
                 {"popping in, never drawn before", false, 52}};
    for (const Case& c : cases) {
        SpritePtr s = Sprite::FromSvg(kDisc);
        for (int frame = 0; c.shownElsewhere && frame < 2; ++frame)
            s->TextureFor(display.renderer(), 40, 20);
        s->Prepare(display.renderer(), 100, 50, true);
        ASSERT_EQ(s->preparing(), 1u) << c.name;
        UploadAll(*s);
        ASSERT_EQ(s->preparing(), 0u) << c.name;
        const size_t made = RasterPool::rasterised();
        TexturePtr first = s->TextureFor(display.renderer(), c.firstW, c.firstW / 2);
        ASSERT_TRUE(first) << c.name;
        EXPECT_NEAR(first->width(), 100, 1) << c.name;
        EXPECT_EQ(RasterPool::rasterised(), made) << c.name << ": rasterised in the frame";
        EXPECT_EQ(s->TextureFor(display.renderer(), 100, 50), first) << c.name;
    }
}

TEST_F(SpriteRasterTest, TwoSteadySizesInOneFrameBothGetExactRasters) {
    for (int frame = 0; frame < 3; ++frame) {
        sprite->TextureFor(display.renderer(), 40, 20);
        sprite->TextureFor(display.renderer(), 80, 40);
    }
    EXPECT_EQ(sprite->TextureFor(display.renderer(), 40, 20)->width(), 40);
    EXPECT_EQ(sprite->TextureFor(display.renderer(), 80, 40)->width(), 80);
}

TEST_F(SpriteRasterTest, APreparedRasterIsTheOneDrawnAndIsMadeOnce) {
    sprite->Prepare(display.renderer(), 60, 30);
    sprite->Prepare(display.renderer(), 60, 30);
    EXPECT_EQ(sprite->preparing(), 1u);
    TexturePtr t = sprite->TextureFor(display.renderer(), 60, 30);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->width(), 60, 1);
    EXPECT_EQ(sprite->preparing(), 0u);
    sprite->Prepare(display.renderer(), 60, 30);  // kept: nothing to make
    EXPECT_EQ(sprite->preparing(), 0u);
}

TEST_F(SpriteRasterTest, PreparingAGrowingSizeMakesTheStepsTheDrawUses) {
    sprite->TextureFor(display.renderer(), 100, 50);
    std::set<Texture*> made;
    for (int w = 10; w <= 100; w += 2) {
        sprite->Prepare(display.renderer(), w, w / 2);
        TexturePtr t = sprite->TextureFor(display.renderer(), w, w / 2);
        ASSERT_TRUE(t);
        made.insert(t.get());
        EXPECT_EQ(sprite->preparing(), 0u) << "prepared a size the draw did not use at " << w;
    }
    EXPECT_LE(made.size(), 9u);
}

TEST_F(SpriteRasterTest, ASpriteGoneBeforeItsRasterIsReadyLeavesNothingBehind) {
    for (int w = 20; w < 60; w += 10) sprite->Prepare(display.renderer(), w, w / 2);
    sprite.reset();  // the sanitizer build sees a leaked surface
}

}  // namespace

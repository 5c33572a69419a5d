/*
 * The tests here follow a label from its rectangle to its pixels: anchors and offsets give the
 * rect, the canvas scale maps it to the screen, markup is split into styled spans, spans are
 * wrapped into lines, and lines are rendered as cached runs. The layout and parsing tests are
 * mostly tables that compare results with values worked out by hand. The kept-rect test compares a
 * changed tree with a freshly built one instead. The painting tests count entries in the shared
 * text cache rather than looking at pixels, so they clear it before they count.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/render/Display.h"
#include "engine/render/TextRaster.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIPainter.h"

using namespace eng;

namespace {

TEST(Layout, AnchorsPivotsAndOffsetsPlaceTheRect) {
    struct Case {
        // The size is added to the span between the anchors. In the fourth row the anchors span
        // the full 400, so -40 leaves a width of 360 starting at -180, and the top edge sits on
        // the parent's top at y 100, which puts the bottom at 70.
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        Rect want;  // in the parent's local space (parent 400 x 200, pivot at its centre)
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
        {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {60, 40}, {-190, 40, 60, 40}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-40, 30}, {-180, 70, 360, 30}},
        {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {20, 20}, {175, -95, 20, 20}},
    };
    Engine engine;
    auto* parent = static_cast<RectTransform*>(GameObject::Create<RectTransform>("P")->transform());
    parent->SetSizeDelta({400, 200});
    for (const Case& c : cases) {
        auto* rt = static_cast<RectTransform*>(
            GameObject::Create<RectTransform>("C", parent)->transform());
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.pos);
        rt->SetSizeDelta(c.size);
        // rect() is measured from the child's own pivot and localPosition() gives that pivot in
        // the parent's space, so their sum is the rectangle the table lists. Third row: pivot at
        // -190, 80 and rect 0, -40, 60, 40 give -190, 40, 60, 40.
        Rect r = rt->rect();
        Vec3 p = rt->localPosition();
        Rect inParent{p.x + r.x, p.y + r.y, r.width, r.height};
        EXPECT_EQ(inParent, c.want) << c.pos.x << "," << c.pos.y;
    }
}

TEST(Layout, OffsetsKeepTheOppositeCorner) {
    Engine engine;
    auto* parent = static_cast<RectTransform*>(GameObject::Create<RectTransform>("P")->transform());
    parent->SetSizeDelta({300, 300});
    auto* rt =
        static_cast<RectTransform*>(GameObject::Create<RectTransform>("C", parent)->transform());
    rt->SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot that differs per axis shows up any mix-up of x and y, or of pivot and 1
    // - pivot, when the offsets are turned into position and size.
    rt->SetPivot({0.25f, 0.75f});
    rt->SetSizeDelta({0, 0});
    rt->SetOffsetMin({10, 20});
    // Setting the upper corner must leave the lower one at 10, 20. The size is then 300 - 10 - 30
    // = 260 by 300 - 20 - 40 = 240.
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), Vec2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vec2(-30, -40));
    EXPECT_EQ(rt->rect().size(), Vec2(260, 240));
    // Moving the local position moves the anchored position with it.
    Vec3 before = rt->localPosition();
    // A shift of 5, -5 moves both corners alike, so the lower offset goes from 10, 20 to 15, 15.
    rt->SetLocalPosition(before + Vec3{5, -5, 0});
    EXPECT_EQ(rt->offsetMin(), Vec2(15, 15));
}

// Rectangles are worked out once and kept until something they hang on
// changes: every change below must show in the corners read right after,
// which must be those of the same tree built with the change from the start.
TEST(Layout, AKeptRectFollowsEveryChange) {
    // Three levels deep, so a change can be made on the leaf, its parent or its grandparent. The
    // second root lies elsewhere and has another size, which makes a move under it visible.
    struct Tree {
        RectTransform *root, *parent, *leaf, *other;
        static RectTransform* Make(const char* name, RectTransform* under) {
            return static_cast<RectTransform*>(
                GameObject::Create<RectTransform>(name, under)->transform());
        }
        Tree() {
            root = Make("Root", nullptr);
            root->SetSizeDelta({400, 300});
            parent = Make("Parent", root);
            parent->SetAnchors({0, 0}, {1, 1});
            // The parent is stretched over the root, so it measures 400 - 40 = 360 by 300 - 20 =
            // 280 and follows when the root is resized.
            parent->SetSizeDelta({-40, -20});
            leaf = Make("Leaf", parent);
            // The leaf spans the left half of the parent's width: 180 - 20 = 160 wide and 50 high
            // at the start.
            leaf->SetAnchors({0, 1}, {0.5f, 1});
            leaf->SetPivot({0, 1});
            leaf->SetAnchoredPosition({10, -10});
            leaf->SetSizeDelta({-20, 50});
            other = Make("Other", nullptr);
            other->SetSizeDelta({200, 100});
            other->SetAnchoredPosition({500, 0});
        }
        std::vector<Vec3> Corners() const {
            std::vector<Vec3> out(4);
            leaf->GetWorldCorners(out.data());
            return out;
        }
    };
    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so the same change can be
        // run on both trees.
        void (*change)(Tree&);
    } cases[] = {
        {"anchors",
         [](Tree& t) {
             t.leaf->SetAnchors({0.25f, 0}, {0.75f, 1});
         }},
        {"anchor min",
         [](Tree& t) {
             t.leaf->SetAnchorMin({0.1f, 0.5f});
         }},
        {"size",
         [](Tree& t) {
             t.leaf->SetSizeDelta({30, 70});
         }},
        {"size set",
         [](Tree& t) {
             t.leaf->SetSize({90, 40});
         }},
        {"offsets",
         [](Tree& t) {
             t.leaf->SetOffsetMax({-5, 5});
         }},
        {"stretched", [](Tree& t) { t.leaf->Stretch(); }},
        {"pivot",
         [](Tree& t) {
             t.leaf->SetPivot({1, 0});
         }},
        {"moved",
         [](Tree& t) {
             t.leaf->SetAnchoredPosition({-7, 3});
         }},
        {"parent moved",
         [](Tree& t) {
             t.parent->SetAnchoredPosition({15, 25});
         }},
        {"parent resized",
         [](Tree& t) {
             t.parent->SetSizeDelta({-100, 40});
         }},
        {"parent's pivot",
         [](Tree& t) {
             t.parent->SetPivot({0, 0});
         }},
        {"grandparent resized",
         [](Tree& t) {
             t.root->SetSizeDelta({600, 120});
         }},
        {"parent scaled",
         [](Tree& t) {
             t.parent->SetLocalScale({2, 0.5f, 1});
         }},
        {"reparented", [](Tree& t) { t.leaf->SetParent(t.other, false); }},
        {"parent reparented", [](Tree& t) { t.parent->SetParent(t.other, false); }},
        {"taken out", [](Tree& t) { t.leaf->SetParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        // A new engine per case keeps the trees of one case out of the next.
        Engine engine;
        Tree kept;
        // This read comes before the change on purpose: without it there would be no stored
        // rectangle that could go stale, and the comparison below would prove nothing.
        const std::vector<Vec3> before = kept.Corners();  // worked out and kept
        c.change(kept);
        Tree fresh;
        c.change(fresh);
        // Guards the table itself. A change that moved no corner would make the next check pass
        // even if the stored rectangle were never refreshed.
        EXPECT_NE(kept.Corners(), before) << c.name;
        EXPECT_EQ(kept.Corners(), fresh.Corners()) << c.name;
        // The local rect is checked apart from the corners, since those also depend on the
        // transforms above the leaf.
        EXPECT_EQ(kept.leaf->rect(), fresh.leaf->rect()) << c.name;
    }
}

TEST(Layout, ScalerMatchesWidthHeightOrBetween) {
    struct Case {
        // The reference is 720 x 1280. Match 0 takes the width ratio, 1 the height ratio, and
        // values between blend them as powers: 720 x 2560 has ratios 1 and 2, and halfway that is
        // the square root of 2, not 1.5.
        Vec2 screen;
        float match, want;
    } cases[] = {
        {{720, 1280}, 0, 1},  {{360, 640}, 0.5f, 0.5f},      {{1080, 1280}, 0, 1.5f},
        {{1080, 1280}, 1, 1}, {{720, 2560}, 0.5f, 1.41421f}, {{720, 2560}, 7, 2},  // clamped to 1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactor(c.screen, {720, 1280}, c.match), c.want, 1e-4f);
    // Half the reference size on both axes: the scale is 0.5 and the canvas still measures 720 x
    // 1280 units.
    UIScene s(360, 640);
    EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(s.canvas->size(), Vec2(720, 1280));
    // Canvas y runs down from the top and screen y runs up from the bottom, so the canvas origin
    // is at screen height 640.
    EXPECT_EQ(s.canvas->CanvasToScreen({0, 0}), Vec2(0, 640));
    EXPECT_EQ(s.canvas->ScreenToCanvas({180, 320}), Vec2(360, 640));
}

TEST(RichText, ParsesTagsAndLeavesTheRestAsText) {
    const Color red = Color::FromHex(0xFF0000), half = Color::FromHex(0x00FF0080, true);
    struct Case {
        const char* markup;
        // The values in a span are its text, whether a colour is set, the colour, the size (0 when
        // no tag sets one) and bold. Nested tags add up, an unclosed tag holds to the end of the
        // text, and tags that are unknown, stray or have an unusable value stay as visible text.
        std::vector<TextSpan> want;
    } cases[] = {
        {"纯文本", {{"纯文本"}}},
        {"得到<color=#FF0000>100</color>金币", {{"得到"}, {"100", true, red}, {"金币"}}},
        {"<color=#00FF0080>半</color>", {{"半", true, half}}},
        {"<size=40>大</size>小", {{"大", false, {}, 40}, {"小"}}},
        {"<b>粗<color=#FF0000>红</color></b>",
         {{"粗", false, {}, 0, true}, {"红", true, red, 0, true}}},
        {"<color=red>x</color>", {{"<color=red>x</color>"}}},
        {"a</b>b<i>c", {{"a</b>b<i>c"}}},
        {"<b>不闭合", {{"不闭合", false, {}, 0, true}}},
        {"<size=0>x</size>", {{"<size=0>x</size>"}}},
        {"1 < 2 > 0", {{"1 < 2 > 0"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.markup), c.want) << c.markup;
}

TEST(RichText, WrapsCjkAnywhereButKeepsPunctuationAndWords) {
    UIScene s;  // opens the font
    auto lines = [](const char* text, int width) {
        std::vector<std::string> out;
        TextLayout l = LayoutText({TextSpan{text}}, 20, 1, Color::White(), false, width, 1);
        for (const auto& line : l.lines) {
            std::string t;
            // A line may be made of several pieces, so they are joined before comparing.
            for (const auto& p : line.pieces) t += p.text;
            out.push_back(t);
        }
        return out;
    };
    // Han characters are 20 px at size 20: four fit in 85 px.
    EXPECT_EQ(lines("开始游戏吧朋友", 85), (std::vector<std::string>{"开始游戏", "吧朋友"}));
    // Four characters would fit, but the comma would then begin the second line, so 戏 moves down
    // with it.
    EXPECT_EQ(lines("开始游戏，好", 85), (std::vector<std::string>{"开始游", "戏，好"}));
    // Measured rather than fixed, as the width of Latin letters depends on the font. The 2 spare
    // pixels keep rounding from breaking the line early.
    int twoWords = TextRaster::Shared().Width("one two", 20) + 2;
    EXPECT_EQ(lines("one two three", twoWords), (std::vector<std::string>{"one two", "three"}));
    // Width 0 turns wrapping off, so only the newline breaks the text.
    EXPECT_EQ(lines("第一行\n第二行", 0), (std::vector<std::string>{"第一行", "第二行"}));
}

// A label painted on a 720 x 1280 off-screen display.
class TextPaint : public ::testing::Test {
  protected:
    void SetUp() override {
        Display::Options o;
        o.headless = true;
        o.width = 720;
        o.height = 1280;
        ASSERT_TRUE(display.Open(o));
        // Skipping in SetUp also keeps the test body from running, so the bodies may rely on an
        // open display and a usable font.
        if (!raster.Available()) GTEST_SKIP() << "no font";
    }
    Engine engine;
    Display display;
    TextRaster& raster = TextRaster::Shared();
};

TEST_F(TextPaint, ALabelInAScaleAnimationIsRenderedAtAFewStepsAndExactlyWhenStill) {
    auto* text = GameObject::Create<RectTransform>("Label")->AddComponent<Text>();
    text->SetText("闯关成功 Level 12");
    text->SetFontSize(40);
    UIPainter painter(display.renderer(), display.height());
    const Rect rect{-250, -40, 500, 80};
    auto paintAt = [&](float scale) {
        text->Paint(painter, Mat4::TRS({360, 640, 0}, Quat{}, {scale, scale, 1}), rect);
    };
    // The text raster is shared by the whole process, so runs left by earlier tests would be
    // counted here too.
    raster.ClearCache();
    // 31 paints at scales about 0.027 apart, each different from the one before, so the label
    // counts as moving throughout.
    for (int i = 0; i <= 30; ++i) paintAt(0.3f + 0.8f * static_cast<float>(i) / 30);
    // 0.3 to 1.1 is under two octaves: the first size, then half-octave
    // steps (five of them), not 31 runs.
    EXPECT_LE(raster.cachedRuns(), 6u);
    const size_t moving = raster.cachedRuns();
    paintAt(0.9f);  // still in motion: the step above
    EXPECT_EQ(raster.cachedRuns(), moving);
    // The scale now repeats from one paint to the next, which is what marks the label as still.
    // The exact size is rendered once and then reused, hence a single new run after two more
    // paints.
    paintAt(0.9f);  // held still: its own size
    paintAt(0.9f);
    EXPECT_EQ(raster.cachedRuns(), moving + 1);
}

TEST_F(TextPaint, ALabelPreparedAtRestDrawsItsFirstFramesWithoutRendering) {
    UIPainter painter(display.renderer(), display.height());
    const Rect rect{-250, -40, 500, 80};
    auto at = [](float scale) { return Mat4::TRS({360, 640, 0}, Quat{}, {scale, scale, 1}); };
    // The label's first frame: at rest, or the first frames of an opening
    // pop towards its rest size (from half of it, a little past it).
    struct Case {
        const char* name;
        const char* text;
        std::vector<float> frames;
    } cases[] = {{"at rest", "闯关成功 Level 12", {1.0f, 1.0f}},
                 {"popping in", "闯关成功 Level 12", {0.52f, 0.7f, 0.95f, 1.08f}},
                 {"a wrapped line", "恭喜过关，获得金币奖励 x40，继续挑战下一关吧", {1.0f}}};
    for (const Case& c : cases) {
        // The first two cases share their text, so without this the second could live on runs the
        // first one made.
        raster.ClearCache();
        auto* text = GameObject::Create<RectTransform>("Label")->AddComponent<Text>();
        text->SetText(c.text);
        text->SetFontSize(40);
        // Prepared at the rest scale of 1 only; the paints below may use other scales and must
        // still find what they need.
        text->Prepare(painter, at(1), rect, true);
        const size_t prepared = raster.cachedRuns();
        // If nothing had been rendered here, the equality below could hold for a label that draws
        // nothing.
        EXPECT_GT(prepared, 0u) << c.name;
        for (float scale : c.frames) {
            text->Paint(painter, at(scale), rect);
            EXPECT_EQ(raster.cachedRuns(), prepared) << c.name << " at " << scale;
        }
    }
}

}  // namespace

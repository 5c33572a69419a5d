/*
 * Exercises the asset catalog against a small fixture folder while stepping a real engine by hand.
 * Load only records a request, and its callback runs during a later engine step, so the tests
 * request, check that nothing has arrived, advance frames and then look at the result. The cases
 * cover shared loads, release, failures, key resolution, sprite metadata and loads started from
 * callbacks or routines.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

// Each test gets a fresh engine and catalog, so loadsStarted() counts from zero. The members are
// built in the order declared and destroyed in reverse, so the engine outlives the catalog.
class CatalogTest : public ::testing::Test {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
    }
    Engine engine;
    AssetCatalog catalog{std::string(LUMORO_SOURCE_DIR) + "/tests/fixtures/ui"};
};

TEST_F(CatalogTest, TwoRequestsMakeOneLoadAnsweredLaterInOrder) {
    std::vector<std::string> order;
    AssetPtr first, second;
    catalog.Load("sprites/star", [&](AssetPtr a) { order.push_back("a"), first = a; });
    catalog.Load("sprites/star", [&](AssetPtr a) { order.push_back("b"), second = a; });
    EXPECT_TRUE(order.empty());  // never inside the call
    EXPECT_TRUE(catalog.IsLoading("sprites/star"));
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    // Both requests arrived before the frame ran and shared one load, and each callback received
    // the same object.
    EXPECT_EQ(catalog.loadsStarted(), 1u);
    ASSERT_TRUE(AssetCast<Sprite>(first));
    EXPECT_EQ(first, second);
    EXPECT_EQ(AssetCast<Sprite>(first)->size(), Vec2(64, 64));
    // Loaded: a new request is still answered a frame later, without loading again.
    AssetPtr third;
    catalog.Load("sprites/star", [&](AssetPtr a) { third = a; });
    EXPECT_FALSE(third);
    Frames(1);
    EXPECT_EQ(third, first);
    EXPECT_EQ(catalog.loadsStarted(), 1u);
}

// Releasing a key while its load is pending does not cancel the callback: the asset is delivered,
// but the catalog does not keep it. The next request therefore starts a second load.
TEST_F(CatalogTest, ReleaseDuringALoadDeliversThenForgets) {
    AssetPtr got;
    catalog.Load("sprites/star", [&](AssetPtr a) { got = a; });
    catalog.Release("sprites/star");
    Frames(1);
    EXPECT_TRUE(got);
    EXPECT_FALSE(catalog.IsLoaded("sprites/star"));
    catalog.Load("sprites/star", [](AssetPtr) {});
    Frames(1);
    EXPECT_EQ(catalog.loadsStarted(), 2u);
    catalog.Release("sprites/star");
    // Releasing an asset that has finished loading takes effect at once, with no frame in between.
    EXPECT_FALSE(catalog.Find("sprites/star"));
}

TEST_F(CatalogTest, UnknownKeysAndBrokenFilesGiveNullAndNameTheKey) {
    // Must exist before the requests so that it sees what they log.
    LogCapture log;
    int calls = 0;
    // A missing file, a file that is not an SVG, a path leading out of the root and an absolute
    // path end the same way: the callback still runs once, with a null asset.
    for (const char* key : {"sprites/nope", "broken/not_svg", "../outside", "/etc/passwd"}) {
        catalog.Load(key, [&](AssetPtr a) {
            ++calls;
            EXPECT_FALSE(a);
        });
    }
    Frames(1);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(log.Contains("sprites/nope"));
    EXPECT_TRUE(log.Contains("broken/not_svg"));
    EXPECT_TRUE(log.Contains("../outside"));
}

TEST_F(CatalogTest, KeysFindFilesByTheContentRules) {
    const std::string root = catalog.contentRoot();
    EXPECT_EQ(catalog.ResolvePath("prefabs/TestPanel"), root + "/prefabs/TestPanel.prefab.json");
    EXPECT_EQ(catalog.ResolvePath("sprites/star"), root + "/sprites/star.svg");
    EXPECT_EQ(catalog.ResolvePath("sprites/star.svg"), root + "/sprites/star.svg");
    EXPECT_EQ(catalog.ResolvePath("sprites/star.png"), root + "/sprites/star.svg");
    EXPECT_EQ(catalog.ResolvePath("cfgs/table"), root + "/cfgs/table.json");
    // Case matters: "Sprites/Star" must not find sprites/star.svg, and a failed lookup gives an
    // empty path.
    EXPECT_EQ(catalog.ResolvePath("Sprites/Star"), "");
    std::shared_ptr<TextAsset> text;
    catalog.LoadText("cfgs/table", [&](std::shared_ptr<TextAsset> t) { text = t; });
    Frames(1);
    ASSERT_TRUE(text);
    EXPECT_NE(text->text().find("\"Box1\""), std::string::npos);
    EXPECT_FALSE(catalog.IsLoaded("cfgs/table"));  // text is handed over, not kept
}

TEST_F(CatalogTest, SpriteMetaGivesBordersAndPivot) {
    std::shared_ptr<Sprite> panel;
    catalog.Load<Sprite>("sprites/panel", [&](std::shared_ptr<Sprite> s) { panel = s; });
    Frames(1);
    ASSERT_TRUE(panel);
    // The border and pivot are values held in the fixture, so editing the panel's metadata means
    // updating this test.
    EXPECT_EQ(panel->border(), (Vec4{16, 16, 16, 16}));
    EXPECT_EQ(panel->pivot(), Vec2(0.5f, 0.5f));
}

}  // namespace

TEST_F(CatalogTest, AChainOfLoadsCompletesInOnePump) {
    // A layout whose sprites load first, and a callback that asks for more:
    // all of it is served by the next frame's pump, not one frame a link.
    AssetPtr panel, asked;
    catalog.Load("prefabs/TestPanel", [&](AssetPtr a) {
        panel = a;
        // The inner callback runs after the outer one has returned. It can still write to asked
        // because that variable belongs to the test body, which is waiting in Frames.
        catalog.Load("sprites/star", [&](AssetPtr b) { asked = b; });
    });
    Frames(1);
    EXPECT_TRUE(panel);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(catalog.busy());
}

TEST_F(CatalogTest, ALoadARoutineAsksForFinishesInThatFrame) {
    // Asked for by a routine in frame 1's pass, served by the settle pass:
    // the routine goes on in frame 1, with the layout and its sprites.
    struct Host : Component {};
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    AssetPtr got;
    uint64_t at = 0;
    // The lambda captures nothing and takes pointers as arguments, because a coroutine keeps
    // copies of its parameters but not of the closure's captures. The temporary closure is gone by
    // the time the routine resumes.
    host->StartRoutine([](AssetCatalog* c, AssetPtr* out, uint64_t* frame) -> Routine {
        co_await WaitNextFrame();
        // Shared between the routine and the load callback, so the flag stays valid whichever of
        // them ends first.
        auto arrived = std::make_shared<bool>(false);
        c->Load("prefabs/TestPanel", [out, arrived](AssetPtr a) {
            *out = std::move(a);
            *arrived = true;
        });
        const bool* flag = arrived.get();
        // The raw pointer is good for the whole wait, since arrived lives in the suspended
        // routine's frame.
        co_await WaitDone([flag] { return *flag; });
        *frame = Time::frameCount();
    }(&catalog, &got, &at));
    Frames(2);
    EXPECT_TRUE(got);
    // The request is made in frame 1, so recording 1 shows the routine resumed within the same
    // frame. Had delivery slipped to a later one, the value would differ.
    EXPECT_EQ(at, 1u);
    EXPECT_FALSE(catalog.busy());
}

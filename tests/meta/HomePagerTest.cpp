// The home screen's pager, swipe and tab bar, driven without drawing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/home/HomeTabMgr.h"
#include "meta/home/HorMoveInput.h"
#include "meta/home/PassiveSV.h"

using eng::Vec2;

namespace {

// Tests the home pager from the bare arithmetic up to whole swipes. HorMoveInput turns a finger's
// path into a scroll position while it moves and into a page turn on release, PassiveSV scrolls
// and reports the selected page, and HomeTabMgr maps a position to the highlight. In the release
// table 160 px already turns and 159.9 does not, left means next, and the horizontal part must be
// strictly larger, so (180, -180) holds.
TEST(HorMoveInput, ReleaseTurnsOnlyForLongMostlyHorizontalSwipes) {
    using R = HorMoveInput::Release;
    struct Case {
        Vec2 d;
        R expected;
    } cases[] = {
        {{-159, 0}, R::Hold},    {{-160, 0}, R::ToNext}, {{160, 0}, R::ToPre},
        {{159.9f, 10}, R::Hold}, {{200, 0}, R::ToPre},   {{-200, -80}, R::ToNext},
        {{200, 201}, R::Hold},   {{-200, 250}, R::Hold}, {{180, -180}, R::Hold},
        {{0, 0}, R::Hold},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HorMoveInput::ReleaseOf(c.d), c.expected) << c.d.x << "," << c.d.y;
}

// Each page is 0.5 of the range and 1440 px of finger travel cover all of it, so page 1 dragged by
// 144 gives 0.5 - 0.1 = 0.4. Pulling an outer page outwards gives no position at all.
TEST(HorMoveInput, FollowingTheFingerStopsAtTheOuterPages) {
    struct Case {
        int page;
        float x;
        std::optional<float> position;
    } cases[] = {
        {0, 144, std::nullopt}, {0, -144, 0.1f},         {1, 144, 0.4f},  {1, -144, 0.6f},
        {1, 0, 0.5f},           {2, -144, std::nullopt}, {2, 360, 0.75f},
    };
    for (const Case& c : cases) {
        auto p = HorMoveInput::PositionFor(c.page, c.x);
        // Stops the test on a mismatch, so the dereference below never meets an empty expected
        // value.
        ASSERT_EQ(p.has_value(), c.position.has_value()) << c.page << " " << c.x;
        if (p) {
            EXPECT_FLOAT_EQ(*p, *c.position) << c.page << " " << c.x;
        }
    }
    try {
        HorMoveInput::PositionFor(3, 10);
        FAIL() << "page 3 must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "==> error pageIndex:3");
    }
}

// The highlight runs linearly from -240 to 240, so x is 480 * position - 240.
TEST(HomeTabMgr, HighlightSitsUnderEachPage) {
    EXPECT_FLOAT_EQ(HomeTabMgr::HighLightX(0), -240);
    EXPECT_FLOAT_EQ(HomeTabMgr::HighLightX(0.5f), 0);
    EXPECT_FLOAT_EQ(HomeTabMgr::HighLightX(1), 240);
    EXPECT_EQ(HomeTabMgr::HighLightPosition(0), 0.0f);
    EXPECT_EQ(HomeTabMgr::HighLightPosition(1), 0.5f);
    EXPECT_EQ(HomeTabMgr::HighLightPosition(2), 1.0f);
    // An unknown page gives an empty optional, which is different from the valid position 0 of the
    // first page.
    EXPECT_FALSE(HomeTabMgr::HighLightPosition(3));
    EXPECT_FALSE(HomeTabMgr::HighLightPosition(-1));
}

// A pager with one swipe input on the home page, as the home panel wires them.
struct Pager {
    // Declared first so that it is built before the objects below and destroyed after them.
    eng::Engine engine;
    eng::GameObject* content = eng::GameObject::Create<eng::RectTransform>("Content");
    PassiveSV* sv = content->AddComponent<PassiveSV>();
    HorMoveInput* input = eng::GameObject::Create<eng::RectTransform>("Page", content->transform())
                              ->AddComponent<HorMoveInput>();
    std::vector<int> selections;

    Pager() {
        // Captures this, so a Pager must stay where it was built. Subscribing before Init means a
        // selection raised there would be recorded too.
        sv->SelectionChangedEvent.Add([this](int i) { selections.push_back(i); });
        sv->Init(1);
        input->Init(sv, 1);
    }
    float x() const {
        return static_cast<eng::RectTransform*>(content->transform())->anchoredPosition().x;
    }
    // Plays a whole gesture: press, one move to the midpoint, one to the end, release. The half
    // second afterwards lets the turn or the snap back finish.
    void Swipe(Vec2 from, Vec2 to) {
        eng::PointerEventData e;
        e.position = from;
        input->OnBeginDrag(e);
        e.position = (from + to) * 0.5f;
        input->OnDrag(e);
        e.position = to;
        input->OnDrag(e);
        input->OnEndDrag(e);
        engine.RunFor(0.5);
    }
};

TEST(PassiveSV, SwipesTurnOrSnapBack) {
    Pager p;
    EXPECT_FLOAT_EQ(p.x(), -720);
    p.Swipe({500, 600}, {341, 600});  // 159 px left
    EXPECT_EQ(p.sv->index(), 1);
    EXPECT_FLOAT_EQ(p.x(), -720);
    p.Swipe({500, 600}, {340, 600});  // 160 px left: the journey page
    EXPECT_EQ(p.sv->index(), 2);
    EXPECT_FLOAT_EQ(p.x(), -1440);
    // The input keeps its own page number, and nothing in this rig updates it after a turn, so the
    // test sets it by hand.
    p.input->Init(p.sv, 2);
    p.Swipe({300, 600}, {100, 600});  // left on the last page: nothing beyond it
    EXPECT_EQ(p.sv->index(), 2);
    EXPECT_FLOAT_EQ(p.x(), -1440);
    p.input->Init(p.sv, 1);
    p.sv->Init(1);
    p.Swipe({300, 300}, {500, 501});  // 200 px, but more vertical: back to the page
    EXPECT_EQ(p.sv->index(), 1);
    EXPECT_FLOAT_EQ(p.x(), -720);
}

TEST(PassiveSV, ThePagerFollowsAHorizontalDragOnly) {
    Pager p;
    eng::PointerEventData e;
    e.position = {400, 400};
    p.input->OnBeginDrag(e);
    e.position = {400 - 144, 400};
    p.input->OnDrag(e);
    EXPECT_FLOAT_EQ(p.sv->horizontalNormalizedPosition(), 0.6f);
    // The finger is back at its starting x but 300 px higher. Following it would put the pager at
    // 0.5, so 0.6 shows that the move was ignored.
    e.position = {400, 700};  // now mostly vertical: the pager stays where it was
    p.input->OnDrag(e);
    EXPECT_FLOAT_EQ(p.sv->horizontalNormalizedPosition(), 0.6f);
}

TEST(PassiveSV, ANewScrollCompletesTheRunningOneAndSelectsAtOnce) {
    Pager p;
    // Drops whatever the setup recorded, so the list holds only the scrolls below.
    p.selections.clear();
    p.sv->AnimScroll(2, true);
    p.engine.Step(0.05);
    EXPECT_EQ(p.selections, std::vector<int>{2});  // raised at the start, not the end
    p.sv->AnimScroll(0, true);  // the first jumps to page 2, then the scroll to 0 starts there
    // Read before the engine steps again: the jump to page 2 happens inside the AnimScroll call
    // itself.
    EXPECT_FLOAT_EQ(p.sv->horizontalNormalizedPosition(), 1);
    p.engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(p.sv->horizontalNormalizedPosition(), 0);
    EXPECT_EQ(p.selections, (std::vector<int>{2, 0}));
    p.sv->ScrollToPre();  // already the first page
    p.engine.RunFor(0.3);
    EXPECT_EQ(p.sv->index(), 0);
}

}  // namespace

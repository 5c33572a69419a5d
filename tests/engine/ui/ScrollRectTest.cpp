/*
 * Scrolling is checked in two ways: by stepping the scroll view directly with a chosen time, so
 * positions can be worked out without input, and by stepping the engine when change reports are
 * wanted. The slider test goes the whole way from queued pointer input to reported values.
 * Vertical position is 1 at the top and 0 at the bottom, while the content's offset grows the
 * other way.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/Slider.h"

using namespace eng;

namespace {

// A 400-high viewport over 1000-high content anchored at its top.
struct List {
    explicit List(UIScene& s) {
        GameObject* view = GameObject::Create<RectTransform>("View", s.canvasObject->transform());
        auto* vrt = static_cast<RectTransform*>(view->transform());
        vrt->SetSizeDelta({300, 400});
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* c = GameObject::Create<RectTransform>("Content", vrt);
        content = static_cast<RectTransform*>(c->transform());
        // The content hangs from the view's top edge at full width. Offset 0 shows its top, and
        // the largest offset in range is 1000 - 400 = 600.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->SetContent(content);
    }
    ScrollRect* scroll;
    RectTransform* content;
};

TEST(ScrollView, NormalizedPositionsMapToContentOffsets) {
    UIScene s;
    List l(s);
    EXPECT_FLOAT_EQ(l.scroll->verticalNormalizedPosition(), 1);  // top shown
    l.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(l.content->anchoredPosition().y, 600);
    // The offset is (1 - position) * 600, so 0.25 gives 450.
    l.scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(l.content->anchoredPosition().y, 450);
    EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    // Shorter content than the view reads as the top, whatever it is set to.
    l.content->SetSizeDelta({0, 100});
    l.content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(l.scroll->verticalNormalizedPosition(), 0);
}

TEST(ScrollView, ClampedStopsAtTheEndsElasticSpringsBackInertiaCoasts) {
    UIScene s;
    List l(s);
    l.scroll->movementType = ScrollRect::MovementType::Clamped;
    l.content->SetAnchoredPosition({0, -300});  // pulled past the top
    // Clamping happens in the step, not when the offset is set: one step brings -300 back to 0.
    l.scroll->Step(1.0f / 60);
    EXPECT_FLOAT_EQ(l.content->anchoredPosition().y, 0);

    l.scroll->movementType = ScrollRect::MovementType::Elastic;
    l.content->SetAnchoredPosition({0, 800});  // past the bottom by 200
    l.scroll->Step(1.0f / 60);
    float y = l.content->anchoredPosition().y;
    // After a single step the content is on its way back but has not jumped to the end at 600.
    EXPECT_LT(y, 800);
    EXPECT_GT(y, 600);
    // Two seconds of steps are enough to settle within half a unit of the end.
    for (int i = 0; i < 120; ++i) l.scroll->Step(1.0f / 60);
    EXPECT_NEAR(l.content->anchoredPosition().y, 600, 0.5f);

    l.scroll->SetVerticalNormalizedPosition(0.5f);
    // Position 0.5 is offset 300. A positive y velocity raises the offset, towards the bottom, and
    // slows down as it goes.
    l.scroll->SetVelocity({0, 500});
    l.scroll->Step(0.1f);
    EXPECT_GT(l.content->anchoredPosition().y, 300);
    EXPECT_LT(l.scroll->velocity().y, 500);
    l.scroll->StopMovement();
    float at = l.content->anchoredPosition().y;
    // With the velocity gone and the offset inside its range, a step has nothing left to move.
    l.scroll->Step(0.1f);
    EXPECT_FLOAT_EQ(l.content->anchoredPosition().y, at);
}

TEST(ScrollView, ReportsMovesAndDeclinesSidewaysDrags) {
    UIScene s;
    List l(s);
    std::vector<float> seen;
    l.scroll->onValueChanged.Add([&](Vec2 p) { seen.push_back(p.y); });
    s.Frames(1);
    l.scroll->SetVerticalNormalizedPosition(0.5f);
    s.Frames(1);
    // Exactly one report: the first frame adds none, and the single change is reported once.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.5f, 1e-5f);
    PointerEventData e;
    e.pressPosition = s.At(360, 640);
    e.position = e.pressPosition + Vec2{50, 5};
    // The handler is called directly and its return value tells whether it takes the drag: 50
    // across against 5 up is declined, the reverse is accepted.
    EXPECT_FALSE(l.scroll->OnBeginDrag(e));
    e.position = e.pressPosition + Vec2{5, 50};
    EXPECT_TRUE(l.scroll->OnBeginDrag(e));
}

}  // namespace

namespace {

TEST(Slider, PressAndDragSetTheValueAlongItsRect) {
    UIScene s;
    GameObject* g = GameObject::Create<RectTransform>("Slider", s.canvasObject->transform());
    static_cast<RectTransform*>(g->transform())
        ->SetSizeDelta({400, 40});  // x 160..560 on the canvas
    g->AddComponent<Image>();
    auto* slider = g->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
    s.Frames(1);
    Input::QueuePointerDown(s.At(260, 640));
    s.Frames(1);
    Input::QueuePointerMove(s.At(460, 640));
    s.Frames(1);
    Input::QueuePointerMove(s.At(900, 640));  // past the end
    Input::QueuePointerUp(s.At(900, 640));
    s.Frames(1);
    // At x 260 the pointer is 100 of 400 along, which is 2.5 of 10 and rounds to 3; x 460 gives
    // 7.5 and so 8; x 900 is held at the maximum. The release at the same place adds no further
    // value.
    EXPECT_EQ(seen, (std::vector<float>{3, 8, 10}));
}

}  // namespace

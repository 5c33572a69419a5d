/*
 * These tests pin down which graphic a pointer lands on and where the resulting press, click or
 * drag goes. The first two build overlapping full-screen layers and ask the static canvas raycast
 * directly, with no frame stepped in between. The last one queues raw pointer input and steps the
 * engine, so the event system does the raycast and passes the result to a button, a scroll view or
 * the scene-wide handler. Child order decides who is on top, so the order of the Layer calls is
 * part of each test.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"

using namespace eng;

namespace {

// A full-screen image with a name, on the canvas.
Image* Layer(UIScene& s, const char* name, Transform* parent = nullptr) {
    // Without a parent the layer becomes a direct child of the canvas, so layers made this way are
    // siblings and the newest lies on top.
    GameObject* g =
        GameObject::Create<RectTransform>(name, parent ? parent : s.canvasObject->transform());
    static_cast<RectTransform*>(g->transform())->Stretch();
    return g->AddComponent<Image>();
}

std::string HitAt(UIScene& s, float x, float y) {
    // A miss comes back as "-", which lets a test compare hits and misses with the same string
    // check.
    Graphic* g = Canvas::RaycastAll(s.At(x, y));
    return g ? g->gameObject()->name() : "-";
}

TEST(HitOrder, LaterSiblingsWinAndBlockersDecide) {
    UIScene s;
    Image* a = Layer(s, "A");
    Image* b = Layer(s, "B");
    EXPECT_EQ(HitAt(s, 100, 100), "B");
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(HitAt(s, 100, 100), "A");
    a->SetRaycastTarget(false);
    EXPECT_EQ(HitAt(s, 100, 100), "B");
    // A group that lets hits through covers its whole subtree.
    auto* group = b->gameObject()->AddComponent<CanvasGroup>();
    Image* child = Layer(s, "BChild", b->transform());
    EXPECT_EQ(HitAt(s, 100, 100), "BChild");
    // A stopped being a target above, so with B and BChild both let through nothing is left to
    // hit.
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt(s, 100, 100), "-");
    group->blocksRaycasts = true;
    child->gameObject()->SetActive(false);
    EXPECT_EQ(HitAt(s, 100, 100), "B");
}

TEST(HitOrder, MasksClipHitsAndTheCutoutLetsTheHoleThrough) {
    UIScene s;
    Image* below = Layer(s, "Below");
    (void)below;
    GameObject* masked = GameObject::Create<RectTransform>("Masked", s.canvasObject->transform());
    auto* mrt = static_cast<RectTransform*>(masked->transform());
    // Anchor and pivot both sit in the top left corner, so the mask covers canvas 0..200 on both
    // axes: 100, 100 is inside and 300, 300 outside.
    mrt->SetAnchors({0, 1}, {0, 1});
    mrt->SetPivot({0, 1});
    mrt->SetSizeDelta({200, 200});
    masked->AddComponent<RectMask>();
    Layer(s, "Inside", mrt);
    GameObject* big = GameObject::Create<RectTransform>("Big", mrt);
    // Centred on the mask, Big spans canvas -900..1100, so it covers both probe points and only
    // the mask can keep it from the second.
    static_cast<RectTransform*>(big->transform())->SetSizeDelta({2000, 2000});
    big->AddComponent<Image>();
    EXPECT_EQ(HitAt(s, 100, 100), "Big");
    EXPECT_EQ(HitAt(s, 300, 300), "Below");  // outside the mask, Big does not count

    GameObject* guide = GameObject::Create<RectTransform>("Guide", s.canvasObject->transform());
    static_cast<RectTransform*>(guide->transform())->Stretch();
    auto* cut = guide->AddComponent<CutoutMask>();
    cut->SetTarget(mrt);
    EXPECT_EQ(HitAt(s, 100, 100), "Big");    // in the hole: what lies below
    EXPECT_EQ(HitAt(s, 300, 300), "Guide");  // elsewhere the overlay takes it
}

TEST(Events, ClicksReachTheButtonDragsGoUpAndMissesReachTheScene) {
    UIScene s;
    Image* back = Layer(s, "Back");
    auto* scroll = back->gameObject()->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create<RectTransform>("Content", back->transform());
    static_cast<RectTransform*>(content->transform())->SetSizeDelta({720, 3000});
    scroll->SetContent(static_cast<RectTransform*>(content->transform()));
    Image* btnImage = Layer(s, "Btn", content->transform());
    static_cast<RectTransform*>(btnImage->transform())->SetSizeDelta({-520, -2900});  // 200 x 100
    auto* button = btnImage->gameObject()->AddComponent<Button>();
    int clicks = 0, scenePresses = 0;
    button->onClick.Add([&] { ++clicks; });
    s.events.scenePointerDown.Add([&](const PointerEventData&) { ++scenePresses; });
    s.Frames(1);

    Vec2 centre = s.At(360, 640);
    Input::QueuePointerDown(centre);
    Input::QueuePointerUp(centre);
    s.Frames(1);
    EXPECT_EQ(clicks, 1);

    // A vertical drag from the button scrolls the list instead of clicking.
    Input::QueuePointerDown(centre);
    // The press gets a frame of its own so that the moves that follow are seen as a drag from the
    // button.
    s.Frames(1);
    for (int i = 1; i <= 5; ++i) {
        // Moves are in screen pixels with y up: five steps of 40 end 200 above the press.
        Input::QueuePointerMove(centre + Vec2{0, 40.0f * i});
        s.Frames(1);
    }
    EXPECT_TRUE(scroll->dragging());
    Input::QueuePointerUp(centre + Vec2{0, 200});
    s.Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(scroll->dragging());

    // A group that is not interactable keeps the button quiet.
    auto* group = back->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    button->Click();
    EXPECT_EQ(clicks, 1);

    // With Back inactive its whole subtree is out of the raycast. The count of one also proves
    // that the two earlier presses, which hit the button, never reached the scene handler.
    back->gameObject()->SetActive(false);
    Input::QueuePointerDown(centre);
    Input::QueuePointerUp(centre);
    s.Frames(1);
    EXPECT_EQ(scenePresses, 1);
}

}  // namespace

// The small widgets, built from templates as the screens' layouts build them.
#include <map>
#include <stdexcept>
#include <string>

#include "AppFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/IconAnim.h"
#include "ui/MyUIToggle.h"
#include "ui/ServiceComponents.h"
#include "ui/SettingItem.h"
#include "ui/SpriteWithText.h"
#include "ui/TouchScrollRect.h"
#include "ui/UIFrameAnim.h"
#include "ui/UI_Flow.h"
#include "ui/UI_FrameAnim.h"
#include "ui/UI_PageView1.h"
#include "ui/UI_Rotations.h"
#include "ui/UI_StateControl.h"

// Shared base of the widget tests. It turns JSON text into live objects, so the tests also cover
// the binding of fields by name.
class Widgets : public AppTest {
  protected:
    // The component types must be registered before a template is built, because the JSON refers
    // to them by type name.
    Widgets() { RegisterServiceComponents(); }
    // A template from its JSON text, built as a scene root; every field binds.
    eng::GameObject* Build(const std::string& json,
                           const std::map<std::string, eng::AssetPtr>& assets = {}) {
        std::string error;
        eng::PrefabPtr prefab = eng::Prefab::Parse(json, "test", error);
        EXPECT_TRUE(prefab) << error;
        // The EXPECT above does not leave the function, and ASSERT cannot be used in one that
        // returns a value, so a failed parse returns here by hand.
        if (!prefab) return nullptr;
        // The assets have to be held before Instantiate, which looks up names such as "f0" while
        // it binds the fields.
        for (const auto& [key, asset] : assets) prefab->Hold(key, asset);
        std::vector<std::string> problems;
        eng::GameObject* go = prefab->Instantiate(nullptr, &problems);
        // The message is evaluated only when the check fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        return go;
    }
    static eng::GameObject* Child(eng::GameObject* root, size_t i) {
        // Children are found by position, so the indices in the tests depend on the order in the
        // JSON.
        return root->transform()->GetChild(i)->gameObject();
    }
};

TEST_F(Widgets, StateControlShowsTheChildOfAState) {
    eng::GameObject* go = Build(R"({"name": "Switch", "rect": {},
        "components": [{"type": "UI_StateControl"}],
        "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {}}, {"name": "C", "rect": {}}]})");
    auto* sc = go->GetComponent<UI_StateControl>();
    // Entry i names the child to show for state i: state 0 shows child 1 and state 1 shows child
    // 0. logicIndex reports the state, not the child.
    sc->Init({1, 0, 2});
    sc->SetIndex(0);
    EXPECT_FALSE(Child(go, 0)->activeSelf());
    EXPECT_TRUE(Child(go, 1)->activeSelf());
    EXPECT_FALSE(Child(go, 2)->activeSelf());
    EXPECT_EQ(sc->logicIndex(), 0);
    // Three entries allow states 0 to 2; a state past them throws instead of leaving a wrong child
    // visible.
    EXPECT_THROW(sc->SetIndex(3), std::out_of_range);
    sc->Init({1, 0, 2});  // a screen shown again initialises again
    sc->SetIndex(2);
    EXPECT_TRUE(Child(go, 2)->activeSelf());
    sc->HideAll();
    EXPECT_FALSE(Child(go, 2)->activeSelf());
}

TEST_F(Widgets, ToggleRaisesOnlyOnAChange) {
    eng::GameObject* go = Build(R"({"name": "Toggle", "rect": {},
        "components": [{"type": "MyUIToggle", "_objOn": "On", "_objOff": "Off"}],
        "children": [{"name": "On", "rect": {}, "active": false}, {"name": "Off", "rect": {}}]})");
    auto* toggle = go->GetComponent<MyUIToggle>();
    std::vector<bool> raised;
    toggle->valueChanged.Add([&](bool on) { raised.push_back(on); });
    toggle->SetState(true);
    // Setting the state it already has raises nothing, so listeners can set the toggle from their
    // own handler without a loop.
    toggle->SetState(true);
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(Child(go, 0)->activeSelf());
    EXPECT_FALSE(Child(go, 1)->activeSelf());
    toggle->Btn_Click();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(Widgets, SettingItemFlipsAndTellsItsOwner) {
    eng::GameObject* go = Build(R"({"name": "Music", "rect": {},
        "components": [{"type": "SettingItem", "m_lbTitle": "Title", "m_ObjOpened": "On",
                        "m_ObjClosed": "Off"}],
        "children": [{"name": "Title", "rect": {}, "components": [{"type": "Text"}]},
                     {"name": "On", "rect": {}}, {"name": "Off", "rect": {}}]})");
    auto* item = go->GetComponent<SettingItem>();
    std::vector<bool> told;
    // The callback is set before Init, and the single entry expected after the click shows that
    // Init sets the state without calling it.
    item->OnStateChanged = [&](bool on) { told.push_back(on); };
    item->Init("音乐", true);
    EXPECT_EQ(Child(go, 0)->GetComponent<eng::Text>()->text(), "音乐");
    EXPECT_TRUE(Child(go, 1)->activeSelf());
    EXPECT_FALSE(Child(go, 2)->activeSelf());
    item->Btn_Click();
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_FALSE(Child(go, 1)->activeSelf());
    EXPECT_TRUE(Child(go, 2)->activeSelf());
}

// Four small frames held by the template, as a layout's frame array names them.
std::map<std::string, eng::AssetPtr> FourFrames(std::vector<eng::SpritePtr>& frames) {
    // Returns the sprites keyed "f0" to "f3" for the template and also appends them to frames in
    // the same order, so a test can compare the shown sprite with frames[i].
    std::map<std::string, eng::AssetPtr> held;
    for (int i = 0; i < 4; ++i) {
        frames.push_back(eng::Sprite::FromSvg(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)"));
        std::string key = "f";  // not "f" + ...: a false -Wrestrict of GCC 12 at -O3
        key += std::to_string(i);
        held[key] = frames.back();
    }
    return held;
}

TEST_F(Widgets, FrameAnimationPlaysOnceThenCallsBack) {
    std::vector<eng::SpritePtr> frames;
    eng::GameObject* go = Build(R"({"name": "Anim", "rect": {},
        "components": [{"type": "Image"},
                       {"type": "UIFrameAnim", "_img": "", "_spArray": ["f0", "f1", "f2", "f3"]}]})",
                                FourFrames(frames));
    auto* anim = go->GetComponent<UIFrameAnim>();
    auto* img = go->GetComponent<eng::Image>();
    double calledAt = -1;
    const double start = eng::Time::time();
    anim->PlayAnim(0.1f, [&] { calledAt = eng::Time::time() - start; });
    // The first frame is shown by PlayAnim itself, before an engine step has run.
    EXPECT_EQ(img->sprite(), frames[0]);
    Frames(60);
    EXPECT_FALSE(anim->playing());
    // Four frames of 0.1 s end at 0.4 s. The callback can run only on a step, hence a tolerance of
    // one and a half steps of 1/60 s.
    EXPECT_NEAR(calledAt, 0.4, 1.5 / 60);
    EXPECT_EQ(img->sprite(), frames[3]);  // the last frame stays
}

TEST_F(Widgets, LoopingFrameAnimationCycles) {
    std::vector<eng::SpritePtr> frames;
    eng::GameObject* go = Build(R"({"name": "Loop", "rect": {},
        "components": [{"type": "Image"},
                       {"type": "UI_FrameAnim", "_image": "", "_frames": ["f0", "f1", "f2", "f3"],
                        "_duration": 0.2}]})",
                                FourFrames(frames));
    Frames(1);
    EXPECT_EQ(go->GetComponent<eng::Image>()->sprite(), frames[0]);
    engine.RunFor(0.9);  // four and a half frames of 0.2 s: round once, on frame 0
    EXPECT_EQ(go->GetComponent<UI_FrameAnim>()->index(), 0);
    // About 1.1 s have passed, five whole frames of 0.2 s, and 5 mod 4 = 1.
    engine.RunFor(0.2);
    EXPECT_EQ(go->GetComponent<eng::Image>()->sprite(), frames[1]);
}

TEST_F(Widgets, RewardCountTexts) {
    struct Case {
        RewardID id;
        int count;
        const char* text;
    };
    // For the timed rewards the count is in minutes and gets an "m". For a head icon or border the
    // count is not an amount, so 12 still reads "X1".
    const Case cases[] = {
        {RewardID::Prop_Infinite_Sandglass, 30, "30m"},
        {RewardID::Infinite_Power, 60, "60m"},
        {RewardID::Prop_Infinite_FlyingThunder, 15, "15m"},
        {RewardID::Coin, 500, "X500"},
        {RewardID::Prop_Hammer, 2, "X2"},
        {RewardID::HeadIcon, 12, "X1"},
        {RewardID::HeadBorder, 3, "X1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpriteWithText::CountText({c.id, c.count}), c.text) << static_cast<int>(c.id);
    eng::GameObject* go = Build(R"({"name": "Reward", "rect": {},
        "components": [{"type": "SpriteWithText", "_imgIcon": "Icon", "_lbText": "Count"}],
        "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Image"}]},
                     {"name": "Count", "rect": {}, "components": [{"type": "Text"}]}]})");
    auto* reward = go->GetComponent<SpriteWithText>();
    reward->Init({RewardID::Coin, 500});
    EXPECT_EQ(reward->lbText()->text(), "X500");
    EXPECT_TRUE(reward->imgIcon());
}

// Page view with two pages, two progress rings and a swipe hint, scrolled by pointer events that
// the tests make up.
class Carousel : public Widgets {
  protected:
    void SetUp() override {
        // A 720-wide viewport over `pages` pages of content; a ring per page.
        root = Build(R"({"name": "Banner", "rect": {"size": [720, 300]},
            "components": [
              {"type": "TouchScrollRect", "content": "Content", "horizontal": true,
               "vertical": false, "inertia": false},
              {"type": "UI_PageView1", "_touchScrollRect": "", "_objIndicator": "Hint",
               "_imgRingArray": ["Ring0", "Ring1"]}],
            "children": [
              {"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1],
               "pivot": [0, 0.5], "size": [1440, 0]}},
              {"name": "Ring0", "rect": {}, "components": [{"type": "Image"}]},
              {"name": "Ring1", "rect": {}, "components": [{"type": "Image"}]},
              {"name": "Hint", "rect": {}}]})");
        view = root->GetComponent<UI_PageView1>();
        scroll = root->GetComponent<TouchScrollRect>();
        // The page view sets itself up when frames run, so one passes before a test reads its
        // pages.
        Frames(1);
    }
    float Ring(int i) {
        // Child 0 is the content, so ring i is child i + 1; the hint comes after both rings as
        // child 3.
        return Child(root, static_cast<size_t>(i) + 1)->GetComponent<eng::Image>()->fillAmount();
    }
    void Swipe(float dx) {
        // A whole swipe of dx pixels without a frame between its events. A negative dx drags the
        // content left, towards the next page.
        eng::PointerEventData e;
        e.position = e.pressPosition = {400, 150};
        scroll->OnPointerDown(e);
        e.position = {400 + dx, 150};
        scroll->OnPointerMove(e);
        scroll->OnPointerUp(e);
    }
    eng::GameObject* root = nullptr;
    UI_PageView1* view = nullptr;
    TouchScrollRect* scroll = nullptr;
};

TEST_F(Carousel, TurnsBackAndForthEveryEightSeconds) {
    EXPECT_EQ(view->totalPage(), 2);
    EXPECT_EQ(view->pageIndex(), 0);
    engine.RunFor(4);
    // The ring fills over the eight seconds a page stays, so after four it is half full.
    EXPECT_NEAR(Ring(0), 0.5f, 0.02f);
    std::vector<int> pages;
    for (int i = 0; i < 3; ++i) {
        // A little longer than one turn, so the slide has ended before the check and the page has
        // changed once per round.
        engine.RunFor(8.3);
        pages.push_back(view->pageIndex());
        // With two pages the scroll position runs from 0 to 1 and equals the page index.
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), view->pageIndex(), 0.01f);
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 0, 1}));
}

TEST_F(Carousel, ASwipeTurnsOnceAndStopsTheTurningForGood) {
    Swipe(-150);
    EXPECT_TRUE(scroll->userProcessed());
    EXPECT_FALSE(Child(root, 3)->activeSelf());  // the swipe hint goes
    // Gives the slide to the new page time to finish.
    engine.RunFor(0.5);
    EXPECT_EQ(view->pageIndex(), 1);
    // Long enough for three more automatic turns, so an unchanged page shows that the swipe ended
    // them.
    engine.RunFor(30);
    EXPECT_EQ(view->pageIndex(), 1);
    // Swiping by hand still works after the automatic turning has stopped.
    Swipe(150);
    engine.RunFor(0.5);
    EXPECT_EQ(view->pageIndex(), 0);
    Swipe(80);  // too short
    EXPECT_EQ(view->pageIndex(), 0);
}

TEST_F(Carousel, OnePageOrNoneHasNoDivisionByZero) {
    struct Case {
        int page, pages;
        float position;
    };
    // The position is page / (pages - 1), so 2 of 5 gives 2 / 4 = 0.5. With one page or none the
    // divisor would be zero or negative, and the result is 0.
    const Case cases[] = {{0, 1, 0}, {0, 0, 0}, {1, 2, 1}, {1, 3, 0.5f}, {2, 5, 0.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UI_PageView1::PagePosition(c.page, c.pages), c.position)
            << c.page << " of " << c.pages;
    view->Init(1, 0);
    engine.RunFor(20);  // turning by itself stays on the one page
    EXPECT_EQ(view->pageIndex(), 0);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    // Asking for a page past the last logs that this is already the last one.
    view->MoveNext();
    EXPECT_TRUE(log.Contains("已经是最后一页了!"));
}

TEST_F(Widgets, DecorativeMotions) {
    // Three motions run side by side on one clock, so the checks below are made at 0.5, 1, 3.5 and
    // 6.5 s from the start.
    eng::GameObject* go = Build(R"({"name": "Deco", "rect": {"pos": [0, 0]},
        "components": [{"type": "IconAnim1", "_waitTime": 2}, {"type": "UI_AutoRotate"}],
        "children": [
          {"name": "Flow", "rect": {"pos": [-300, 0]}},
          {"name": "Begin", "rect": {"pos": [-300, 0]}},
          {"name": "End", "rect": {"pos": [300, 0]}},
          {"name": "Shine", "rect": {},
           "components": [{"type": "UI_Flow", "_rtFlow": "Flow", "_rtBegin": "Begin",
                           "_rtEnd": "End", "_time": 1}]}]})");
    auto* rt = static_cast<eng::RectTransform*>(go->transform());
    auto* flow = static_cast<eng::RectTransform*>(Child(go, 0)->transform());
    engine.RunFor(0.5);  // the first half-swing ends at the peak
    EXPECT_NEAR(rt->anchoredPosition().y, 20, 0.5f);
    engine.RunFor(0.5);
    EXPECT_NEAR(rt->anchoredPosition().y, 0, 0.5f);
    // Stops at 3.5 s, inside the rest from 2 to 4 s that follows two swings.
    engine.RunFor(2.5);  // resting
    EXPECT_NEAR(rt->anchoredPosition().y, 0, 0.01f);
    // The shine: waited 1 s, swept in 1 s, resting at the end until 6 s.
    EXPECT_NEAR(flow->anchoredPosition().x, 300, 0.01f);
    // At 6.5 s the second round of the shine has begun, but its one-second wait lasts until 7 s.
    engine.RunFor(3.0);  // a new sweep waits at the start
    EXPECT_NEAR(flow->anchoredPosition().x, -300, 0.01f);
    // Clockwise at 60 degrees a second, wrapped past a full turn.
    const float z = go->GetComponent<UI_AutoRotate>()->degrees();
    // After 6.5 s the turn is -390 degrees, wrapped to about -30. Without the wrap the angle would
    // grow without end and lose precision.
    EXPECT_GT(z, -360.0f);
    EXPECT_LT(z, 0.0f);
}

TEST_F(Widgets, SwingProgress) {
    struct Case {
        float t;
        float progress;
    };
    // A wait of 2 s gives a cycle of 4 s: two swings of 1 s, with peaks at 0.5 and 1.5, then the
    // rest. So 3.5 is still at 0, and 4.5 equals 0.5 of the next cycle.
    const Case cases[] = {{0, 0}, {0.5f, 1}, {1.0f, 0}, {1.5f, 1}, {2.0f, 0}, {3.5f, 0}, {4.5f, 1}};
    for (const Case& c : cases) EXPECT_NEAR(IconAnimBase::SwingAt(c.t, 2), c.progress, 1e-4) << c.t;
}

/*
 * Tests create a scene on the stack, add objects under its canvas, queue input at points converted
 * to screen pixels and step frames to let it take effect. Prefabs go through the catalog and come
 * back as objects already placed on the canvas, with any complaints gathered in a list. The
 * component at the top serves the fixture prefab: its fields are bound by name, then it fills its
 * list in code. Input state is global, so each scene clears it at both ends.
 */
#pragma once
// A windowless UI scene for tests: an engine, an off-screen display, the
// event system, a catalog over tests/fixtures/ui and a 720 x 1280 canvas.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

// The fixture panel's own logic: fills the list and counts taps.
class TestPanelLogic : public eng::Component {
  public:
    const char* TypeName() const override { return "TestPanelLogic"; }
    eng::Text* title = nullptr;
    eng::RectTransform* content = nullptr;
    eng::ScrollRect* scroll = nullptr;
    eng::Toggle* toggle = nullptr;
    int clicks = 0;
    // Lies outside the 0..1 range of scroll positions, so it means that no scroll has been
    // reported yet.
    float lastScroll = -1;

    void Btn_Ok() {
        ++clicks;
        title->SetText(eng::StrFormat("已点击 <color=#2E7D32>{0}</color> 次", clicks));
    }

    static void Describe(eng::ComponentFields& f) {
        // These strings are the names a prefab uses to reach the members, so renaming one here
        // breaks the binding until the prefab is changed too.
        f.Add("title", &TestPanelLogic::title);
        f.Add("content", &TestPanelLogic::content);
        f.Add("scroll", &TestPanelLogic::scroll);
        f.Add("toggle", &TestPanelLogic::toggle);
        f.Method("Btn_Ok", &TestPanelLogic::Btn_Ok);
    }

  protected:
    // Uses content and scroll without checking them, so both must be bound before this runs.
    void Awake() override {
        for (int i = 0; i < 20; ++i) {
            auto* row =
                eng::GameObject::Create<eng::RectTransform>(eng::StrFormat("Row{0}", i), content)
                    ->transform();
            auto* rt = static_cast<eng::RectTransform*>(row);
            // Each row spans the content's width and hangs from its top edge. Row i starts 60 * i
            // down, so row 3 is at -180 and the twenty rows take up 1200 units.
            rt->SetAnchors({0, 1}, {1, 1});
            rt->SetPivot({0.5f, 1});
            rt->SetSizeDelta({0, 60});
            rt->SetAnchoredPosition({0, -60.0f * i});
            auto* img = rt->gameObject()->AddComponent<eng::Image>();
            img->SetColor(i % 2 ? eng::Color::FromHex(0xFFF1D6) : eng::Color::FromHex(0xFBE3B8));
            eng::GameObject* label = eng::GameObject::Create<eng::RectTransform>("Label", rt);
            static_cast<eng::RectTransform*>(label->transform())->Stretch();
            auto* t = label->AddComponent<eng::Text>();
            t->SetText(eng::StrFormat("第 {0} 关  ★ 奖励 x{1}", i + 1, (i + 1) * 10));
            t->SetFontSize(30);
            t->SetColor(eng::Color::FromHex(0x5D4631));
            t->SetAlignment(eng::TextAnchor::MiddleLeft);
            // Labels stay out of the raycast, so a press on a row lands on its image.
            t->SetRaycastTarget(false);
        }
        scroll->onValueChanged.Add([this](eng::Vec2 p) { lastScroll = p.y; });
    }
};

class UIScene {
  public:
    explicit UIScene(int width = 540, int height = 960)
        : catalog(std::string(LUMORO_SOURCE_DIR) + "/tests/fixtures/ui") {
        // Taps still queued or a focus still held from an earlier test would otherwise act on this
        // scene.
        eng::Input::Reset();
        eng::TextInput::Reset();
        eng::Display::Options o;
        o.headless = true;
        o.width = width;
        o.height = height;
        display.Open(o);
        // Made the main display before the canvas is created.
        eng::Display::SetMain(&display);
        eng::ComponentRegistry::Shared().Register<TestPanelLogic>("TestPanelLogic");
        canvasObject = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<eng::Canvas>();
        // Brings the canvas up to date at once, so At and raycasts can be used before the first
        // frame is stepped.
        canvas->Refresh();
    }
    ~UIScene() {
        eng::Input::Reset();
        eng::TextInput::Reset();
    }

    // Loads a prefab through the catalog (a frame later) and builds it on the canvas.
    eng::GameObject* Build(const std::string& key) {
        eng::PrefabPtr prefab;
        catalog.Load<eng::Prefab>(key, [&](eng::PrefabPtr p) { prefab = p; });
        // Loading finishes during a step, so frames are run until the callback has delivered, five
        // at most. A key that does not load ends in a null result.
        for (int i = 0; i < 5 && !prefab; ++i) engine.Step(1.0 / 60);
        if (!prefab) return nullptr;
        eng::GameObject* g = prefab->Instantiate(canvasObject->transform(), &problems);
        // The new objects get one frame before the caller looks at them.
        engine.Step(1.0 / 60);
        return g;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
    }
    // Canvas units from the top left to screen pixels.
    eng::Vec2 At(float x, float y) { return canvas->CanvasToScreen({x, y}); }
    bool Shot(const std::string& path) {
        display.Clear(eng::Color::FromHex(0x202020));
        eng::Canvas::DrawAll(display);
        return display.SaveScreenshot(path);
    }

    // Members are built in this order and torn down in reverse, so the engine is there before, and
    // outlasts, the display, the event system and the catalog.
    eng::Engine engine;
    eng::Display display;
    eng::EventSystem events;
    eng::AssetCatalog catalog;
    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
    std::vector<std::string> problems;
};

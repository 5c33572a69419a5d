#pragma once
// A windowless 720 x 1280 canvas over the game's content folder, for
// building the screens' layouts, feeding them taps and drags and writing
// what they look like to a PNG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

class ScreenScene {
  public:
    ScreenScene() : catalog(LUMORO_SOURCE_DIR "/content") {
        eng::Input::Reset();
        eng::Display::Options o;
        o.headless = true;
        o.width = 720;
        o.height = 1280;
        display.Open(o);
        eng::Display::SetMain(&display);
        canvasObject = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<eng::Canvas>();
        canvas->Refresh();
    }
    ~ScreenScene() {
        eng::Input::Reset();
        eng::Display::SetMain(nullptr);
    }

    // Loads a layout through the catalog and builds it stretched over the canvas.
    eng::GameObject* Build(const std::string& key) {
        eng::PrefabPtr prefab;
        catalog.Load<eng::Prefab>(key, [&](eng::PrefabPtr p) { prefab = p; });
        for (int i = 0; i < 10 && !prefab; ++i) engine.Step(1.0 / 60);
        if (!prefab) return nullptr;
        eng::GameObject* g = prefab->Instantiate(canvasObject->transform(), &problems);
        static_cast<eng::RectTransform*>(g->transform())->Stretch();
        engine.Step(1.0 / 60);
        return g;
    }
    void Run(double seconds) { engine.RunFor(seconds); }
    bool Shot(const std::string& path) {
        display.Clear(eng::Color::FromHex(0x3A6EA5));
        eng::Canvas::DrawAll(display);
        return display.SaveScreenshot(path);
    }

    eng::Engine engine;
    eng::Display display;
    eng::EventSystem events;
    eng::AssetCatalog catalog;
    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
    std::vector<std::string> problems;
};

/*
 * Builds a playable screen environment on top of the services fixture and gives tests the helpers
 * to drive it. The constructor registers the screens' components and opens the display; SetUp then
 * starts the asset and config loading, lets it run for a few frames and builds the panel manager
 * and the toast from their prefabs. A test usually sets up its data, calls Open to get a typed
 * panel, taps buttons by path and reads texts or active flags back. Loading and opening are
 * answered through callbacks, so Build and Open step frames up to a limit until the answer
 * arrives.
 */
#pragma once
// The services over the shipped content with the real panel manager on a
// windowless 720 x 1280 display: screens open by their panel keys, take
// taps on their buttons and draw into a PNG.
#include <memory>
#include <string>

#include "app/ServicesFixture.h"
#include "assets/AssetRefMgrString.h"
#include "assets/ManualCache.h"
#include "assets/ResCache.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Prefab.h"
#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/screens/MainRoadScreens.h"
#include "meta/journey/JourneyScreens.h"
#include "meta/rank/RankScreens.h"
#include "meta/share/SocialScreens.h"
#include "meta/shop/ShopScreens.h"
#include "meta/sidemenu/MenuScreens.h"
#include "ui/ServiceComponents.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

class ScreenTest : public ServicesTest {
  protected:
    // The component types are registered before SetUp builds any prefab.
    ScreenTest() : catalog(LUMORO_SOURCE_DIR "/content") {
        RegisterServiceComponents();
        MainRoadScreens::Register();
        ShopScreens::Register();
        JourneyScreens::Register();
        RankScreens::Register();
        SocialScreens::Register();
        MenuScreens::Register();
        MainRoadScreens::InstallHooks();
        eng::Display::Options o;
        o.headless = true;
        o.width = 720;
        o.height = 1280;
        display.Open(o);
        eng::Display::SetMain(&display);
    }
    // The main display pointer is cleared before the display member is destroyed, so it never
    // points at a dead object.
    ~ScreenTest() override { eng::Display::SetMain(nullptr); }

    // The order matters: the cache components are added to the boot object first, their loading
    // and the config's run as routines that need frames to advance, and DataReady follows those
    // frames. The manager and toast prefabs come last.
    void SetUp() override {
        ServicesTest::SetUp();
        eng::GameObject* boot = eng::GameObject::Find("DontDestroy", true);
        refs = boot->AddComponent<AssetRefMgrString>();
        res = boot->AddComponent<ResCache>();
        manual = boot->AddComponent<ManualCache>();
        res->StartRoutine(res->AsyncInit());
        manual->StartRoutine(manual->AsyncInit());
        config->StartRoutine(config->AsyncInit());
        Frames(5);
        DataReady();
        ui = Build("prefabs/ui/UIMgr")->GetComponent<UIMgr>();
        toast = Build("prefabs/ui/Toast")->GetComponent<ToastMgr>();
    }

    // Returns null when the prefab has not arrived after ten frames. If the callback runs during
    // Load, no frame is spent.
    eng::GameObject* Build(const std::string& key) {
        eng::PrefabPtr prefab;
        catalog.Load<eng::Prefab>(key, [&](eng::PrefabPtr p) { prefab = p; });
        for (int i = 0; i < 10 && !prefab; ++i) Frames(1);
        return prefab ? prefab->Instantiate(nullptr) : nullptr;
    }

    // Opens a panel and waits for it; null when it did not open.
    template <class T>
    T* Open(const PanelConfig& config, PanelDataPtr data = nullptr) {
        // Two variables are needed because the callback may deliver null: that is an answer too,
        // and it ends the wait early.
        UIPanel* shown = nullptr;
        bool answered = false;
        ui->AsyncOpenPanel(config, std::move(data), [&](UIPanel* p) {
            shown = p;
            answered = true;
        });
        for (int i = 0; i < 30 && !answered; ++i) Frames(1);
        // The cast also gives null for a panel of another type, so one check in the test covers
        // both failures.
        return dynamic_cast<T*>(shown);
    }

    // A button by its path under a panel; pressing it as a tap does.
    static void Tap(eng::GameObject* root, const std::string& path) {
        eng::GameObject* g = root->Find(path);
        // ASSERT_TRUE leaves only this helper, not the calling test, and it needs a function
        // returning void.
        ASSERT_TRUE(g) << path;
        auto* b = g->GetComponent<eng::Button>();
        ASSERT_TRUE(b) << path;
        b->Click();
    }
    // A wrong path comes back as a text naming it, so a failed comparison shows where the lookup
    // went.
    static std::string TextOf(eng::GameObject* root, const std::string& path) {
        eng::GameObject* g = root->Find(path);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }
    // A path that finds nothing reads as inactive, and so does an object under an inactive parent.
    static bool Active(eng::GameObject* root, const std::string& path) {
        eng::GameObject* g = root->Find(path);
        return g && g->activeInHierarchy();
    }

    bool Shot(const std::string& name) {
        display.Clear(eng::Color::FromHex(0x5B8FC7));
        eng::Canvas::DrawAll(display);
        return display.SaveScreenshot("/tmp/lumoro_" + name + ".png");
    }

    eng::AssetCatalog catalog;
    eng::Display display;
    eng::EventSystem events;
    // These pointers stay null until SetUp fills them.
    AssetRefMgrString* refs = nullptr;
    ResCache* res = nullptr;
    ManualCache* manual = nullptr;
    UIMgr* ui = nullptr;
    ToastMgr* toast = nullptr;
};

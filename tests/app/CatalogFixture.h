/*
 * Builds one temporary content folder per test process and gives each test its own catalog over
 * it, with the three asset services attached to a single root object. The catalog reads through
 * links, so the files it sees are those of the source tree. The alias tables are not loaded by the
 * constructor; a test that needs aliases calls LoadTables first.
 */
#pragma once
// The services over a real asset catalog: a folder of links to the shipped
// UI templates and sprites plus the fixtures in tests/fixtures/app (their own
// alias tables, a test panel, board pieces).
#include <filesystem>
#include <string>

#include "AppFixture.h"
#include "assets/AssetRefMgrString.h"
#include "assets/ManualCache.h"
#include "assets/ResCache.h"
#include "engine/assets/AssetCatalog.h"
#include "ui/ServiceComponents.h"

inline std::string LinkedContentRoot() {
    namespace fs = std::filesystem;
    static const std::string root = [] {
        // The process id keeps test programs running side by side out of each other's folder.
        const fs::path dir =
            fs::temp_directory_path() / ("lumoro_app_content_" + std::to_string(::getpid()));
        const fs::path src = LUMORO_SOURCE_DIR;
        // Clears what an earlier process with the same id left. The links themselves are removed,
        // not the folders they point to.
        fs::remove_all(dir);
        // A real directory, because two links with different sources, ui and test, have to sit
        // inside it.
        fs::create_directories(dir / "prefabs");
        fs::create_directories(dir / "maingame");
        fs::create_directory_symlink(src / "content/prefabs/ui", dir / "prefabs/ui");
        fs::create_directory_symlink(src / "content/sprites", dir / "sprites");
        fs::create_directory_symlink(src / "content/sounds", dir / "sounds");
        fs::create_directories(dir / "Assets/Res");
        fs::create_directory_symlink(src / "content/Assets/Res/textures_remote",
                                     dir / "Assets/Res/textures_remote");
        fs::create_directory_symlink(src / "tests/fixtures/app/prefabs/test", dir / "prefabs/test");
        fs::create_directory_symlink(src / "tests/fixtures/app/pieces", dir / "pieces");
        fs::create_directory_symlink(src / "tests/fixtures/app/cfgs", dir / "maingame/cfgs");
        return dir.string();
    }();
    return root;
}

class CatalogTest : public AppTest {
  protected:
    CatalogTest() : catalog(LinkedContentRoot()) {
        RegisterServiceComponents();
        boot = eng::GameObject::Create("DontDestroy");
        refs = boot->AddComponent<AssetRefMgrString>();
        res = boot->AddComponent<ResCache>();
        manual = boot->AddComponent<ManualCache>();
    }
    // Loads both alias tables, as the boot does.
    void LoadTables() {
        res->StartRoutine(res->AsyncInit());
        manual->StartRoutine(manual->AsyncInit());
        Frames(3);
        // A failed ASSERT leaves only LoadTables; the calling test carries on.
        ASSERT_TRUE(res->isTableReady());
        ASSERT_TRUE(manual->isConfigReady());
    }

    eng::AssetCatalog catalog;
    eng::GameObject* boot = nullptr;
    AssetRefMgrString* refs = nullptr;
    ResCache* res = nullptr;
    ManualCache* manual = nullptr;
};

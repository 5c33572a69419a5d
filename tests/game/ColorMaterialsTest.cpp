// The level's colour materials come from the catalog by the keys on the
// level template, and go back to it with the level object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/AssetRefMgrString.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/DravelinBox.h"
#include "game/DravelinGame.h"
#include "game/DravelinMatRes.h"
#include "game/GameRes.h"
#include "game/model/LevelConfig.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an engine, a catalog on the shipped content and the reference manager that
// caches loaded assets. Members are built in the order written, so the engine and catalog exist
// when the manager's object is created. The catalog is held by pointer so that a test can swap in
// one with another content folder.
class ColorMaterials : public ::testing::Test {
  protected:
    eng::Engine engine;
    std::unique_ptr<eng::AssetCatalog> catalog =
        std::make_unique<eng::AssetCatalog>(LUMORO_CONTENT_DIR);
    // The manager sits on an object of its own, so it can still be asked about keys after the
    // level object is destroyed.
    AssetRefMgrString* refs =
        eng::GameObject::Create("DontDestroy")->AddComponent<AssetRefMgrString>();

    // The registry of a level object made from the shipped template.
    DravelinMatRes* FromTemplate() {
        GameRes::RegisterComponents();
        eng::PrefabPtr prefab;
        catalog->Load<eng::Prefab>("prefabs/game/ColorBlockGame",
                                   [&](eng::PrefabPtr p) { prefab = std::move(p); });
        // The load gets one step to deliver its callback. If it has not by then, prefab is still
        // null and the caller receives nullptr, which the tests catch with ASSERT_TRUE(res).
        engine.Step(1.0 / 60);
        if (!prefab) return nullptr;
        eng::GameObject* go = prefab->Instantiate(nullptr);
        return go ? go->GetComponent<DravelinMatRes>() : nullptr;
    }

    // Runs a routine on `host` to its end; false when it did not end.
    bool Run(eng::Component* host, eng::Routine routine) {
        bool done = false;
        // The wrapper awaits the routine and then sets the flag, which is how the loop below
        // learns of the end. Both values are parameters, since captures would die with the
        // temporary lambda.
        host->StartRoutine([](eng::Routine r, bool* d) -> eng::Routine {
            co_await std::move(r);
            *d = true;
        }(std::move(routine), &done));
        // Sixty steps make one second of engine time, the limit for a routine to finish.
        for (int i = 0; i < 60 && !done; ++i) engine.Step(1.0 / 60);
        return done;
    }
};

TEST_F(ColorMaterials, EachColourGetsItsAuthoredMaterialsAndOthersGetRed) {
    DravelinMatRes* res = FromTemplate();
    ASSERT_TRUE(res);
    // Pairs a colour with the name its material keys are built from: "Pink" stands for
    // materials/Pink, materials/Pink_Box and materials/Pink_Arrow. The last two rows, NONE and the
    // undefined value 42, expect Red.
    struct Case {
        GameColor color;
        const char* name;
    };
    const Case cases[] = {
        {GameColor::RED, "Red"},
        {GameColor::PINK, "Pink"},
        {GameColor::YELLOW, "Yellow"},
        {GameColor::ORANGE, "Orange"},
        {GameColor::GREEN, "Green"},
        {GameColor::DARK_GREEN, "DarkGreen"},
        {GameColor::DARK_BLUE, "DarkBlue"},
        {GameColor::LIGHT_BLUE, "LightBlue"},
        {GameColor::CYAN, "Cyan"},
        {GameColor::PURPLE, "Purple"},
        {GameColor::GRAY, "Gray"},
        {GameColor::NONE, "Red"},
        {GameColor(42), "Red"},
    };
    std::vector<GameColor> all;
    for (const Case& c : cases) all.push_back(c.color);
    // Capture starts after the template is built, so the error count covers just the loading of
    // the materials.
    eng::LogCapture log;
    ASSERT_TRUE(Run(res, res->LoadMatRes(all, false)));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
    for (const Case& c : cases) {
        const std::string key = std::string("materials/") + c.name;
        const ColorMat& cm = res->GetColorConfig(c.color);
        // The materials are dereferenced below, so a null one has to end the test here.
        ASSERT_TRUE(cm.NormalMat && cm.Box && cm.Arrow) << c.name;
        EXPECT_EQ(cm.NormalMat->name, key);
        EXPECT_EQ(cm.Box->name, key + "_Box");
        EXPECT_EQ(cm.Arrow->name, key + "_Arrow");
        // The three getters must hand out the very materials held in the colour's config, not
        // copies with the same name.
        EXPECT_EQ(res->GetColorMat(c.color), cm.NormalMat);
        EXPECT_EQ(res->GetBoxColorMat(c.color), cm.Box);
        EXPECT_EQ(res->GetArrowColorMat(c.color), cm.Arrow);
        // The template's colour and its materials' agree: gates and boxes match.
        EXPECT_EQ(cm.NormalMat->color(), cm.Color) << c.name;
        EXPECT_EQ(cm.Box->color(), cm.Color) << c.name;
        EXPECT_GT(cm.Box->GetFloat(eng::Material::kGloss), 0) << c.name;
    }
    EXPECT_EQ(res->GetColorMat(GameColor::NONE), res->GetColorMat(GameColor::RED));
    EXPECT_NE(res->GetColorMat(GameColor::PINK), res->GetColorMat(GameColor::RED));
    // The ice material belongs to none of the requested colours, yet it must be available after
    // the load.
    ASSERT_TRUE(res->GetFrozenMat());
    EXPECT_EQ(res->GetFrozenMat()->name, "materials/Frozen");
}

TEST_F(ColorMaterials, KeysAreKeptColourByColourInCompletionOrder) {
    DravelinMatRes* res = FromTemplate();
    ASSERT_TRUE(res);
    // RED's keys are cached when NONE asks for them: answered at once, listed again.
    ASSERT_TRUE(
        Run(res, res->LoadMatRes({GameColor::RED, GameColor::CYAN, GameColor::NONE}, false)));
    // Three colours with three keys each make nine entries for six different materials. Within a
    // colour the order is body, box, arrow, and the vector comparison fails if any two differing
    // entries swap places.
    EXPECT_EQ(res->ResKeys(), (std::vector<std::string>{
                                  "materials/Red", "materials/Red_Box", "materials/Red_Arrow",
                                  "materials/Cyan", "materials/Cyan_Box", "materials/Cyan_Arrow",
                                  "materials/Red", "materials/Red_Box", "materials/Red_Arrow"}));
}

TEST_F(ColorMaterials, TheWoodSwitchTakesTheWoodPairAndKeepsTheArrow) {
    DravelinMatRes* res = FromTemplate();
    ASSERT_TRUE(res);
    eng::LogCapture log;
    // The second argument is the wood switch. With it GREEN takes materials/Green_Wood and
    // materials/Green_BoxWood in place of materials/Green and materials/Green_Box, while the arrow
    // key stays materials/Green_Arrow.
    ASSERT_TRUE(Run(res, res->LoadMatRes({GameColor::GREEN, GameColor::GRAY}, true)));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
    for (auto [color, name] : {std::pair{GameColor::GREEN, "Green"}, {GameColor::GRAY, "Gray"}}) {
        const std::string key = std::string("materials/") + name;
        EXPECT_EQ(res->GetColorMat(color)->name, key + "_Wood");
        EXPECT_EQ(res->GetBoxColorMat(color)->name, key + "_BoxWood");
        EXPECT_EQ(res->GetArrowColorMat(color)->name, key + "_Arrow");
    }
}

TEST_F(ColorMaterials, TheLevelObjectGivesEveryKeyBack) {
    DravelinMatRes* res = FromTemplate();
    ASSERT_TRUE(res);
    ASSERT_TRUE(Run(res, res->LoadMatRes({GameColor::RED, GameColor::PURPLE}, false)));
    // The keys are copied because the registry that holds them is destroyed below.
    const std::vector<std::string> keys = res->ResKeys();
    ASSERT_EQ(keys.size(), 6u);
    // Without this check the later "not loaded" results would also pass if nothing had been loaded
    // in the first place.
    for (const std::string& key : keys) ASSERT_TRUE(catalog->IsLoaded(key)) << key;
    eng::Engine::Destroy(res->gameObject());
    // One step passes before the checks, which is all the time the level object has to go and
    // release its materials.
    engine.Step(1.0 / 60);
    for (const std::string& key : keys) {
        // Both layers are checked: the manager must drop its cached entry and the catalog must
        // unload the asset itself.
        EXPECT_FALSE(refs->IsCached(key)) << key;
        EXPECT_FALSE(catalog->IsLoaded(key)) << key;
    }
}

TEST_F(ColorMaterials, ALevelObjectGoneWhileItsMaterialsLoadLeavesNoneLoaded) {
    auto* res = eng::GameObject::Create("level")->AddComponent<DravelinMatRes>();
    // This object does not come from the template, so its keys are set by hand before the load
    // reads them.
    res->Red.ColorAsset = "materials/Red";
    res->Red.BoxAsset = "materials/Red_Box";
    res->Red.ArrowAsset = "materials/Red_Arrow";
    res->StartRoutine(res->LoadMatRes({GameColor::RED}, false));
    // The object is destroyed before a single step has run since the routine started. The three
    // steps after it leave room for late load results, which must not stay cached with no owner to
    // give them back.
    eng::Engine::Destroy(res->gameObject());
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
    for (const char* key : {"materials/Red", "materials/Red_Box", "materials/Red_Arrow"}) {
        EXPECT_FALSE(refs->IsCached(key)) << key;
        EXPECT_FALSE(catalog->IsLoaded(key)) << key;
    }
}

TEST_F(ColorMaterials, AMissingOrBrokenMaterialIsReportedAndDrawsPlain) {
    // A content folder of our own with one broken material file.
    const fs::path root = fs::temp_directory_path() / "lumoro_color_materials_broken";
    fs::create_directories(root / "materials");
    std::ofstream(root / "materials/Broken.mat.json") << R"({"shader": "Lit", "gloss": 1})";
    // This file names just a shader and is expected to load, which shows that one bad key does not
    // stop the others of the same colour.
    std::ofstream(root / "materials/Arrow.mat.json") << R"({"shader": "Unlit"})";
    catalog = std::make_unique<eng::AssetCatalog>(root.string());
    auto* res = eng::GameObject::Create("level")->AddComponent<DravelinMatRes>();
    res->Pink.ColorAsset = "materials/Broken";
    res->Pink.BoxAsset = "materials/NoSuchMaterial";
    res->Pink.ArrowAsset = "materials/Arrow";
    eng::LogCapture log;
    ASSERT_TRUE(Run(res, res->LoadMatRes({GameColor::PINK}, false)));
    // The two failures differ, one file being unusable and the other absent, but both must be
    // logged under their key.
    EXPECT_TRUE(log.Contains("materials/Broken"));
    EXPECT_TRUE(log.Contains("materials/NoSuchMaterial"));
    EXPECT_FALSE(res->Pink.NormalMat);
    EXPECT_FALSE(res->Pink.Box);
    ASSERT_TRUE(res->Pink.Arrow);
    // What did not load still draws, in the colour's own plain look.
    eng::MaterialPtr plain = res->GetBoxColorMat(GameColor::PINK);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->color(), res->Pink.Color);
    // Body and box share one plain material, so the colour's two failed slots do not get one each.
    EXPECT_EQ(res->GetColorMat(GameColor::PINK), plain);
    EXPECT_TRUE(log.Contains("material not loaded, shown plain: Pink"));
    // The catalog reads from this folder, so it is let go before the folder is deleted.
    catalog.reset();
    fs::remove_all(root);
}

// Needs no engine, since the colour list is worked out from the level config alone.
TEST(LevelColors, EveryColourTheLevelCanShowOnceInFirstSeenOrder) {
    using K = LevelBoxProp;
    // The meaning of the values depends on the kind: in the cases below the second colour is the
    // first value for DoubleRope and ColorChange, but the second value for ArrowScissors.
    auto box = [](GameColor c, K kind, std::vector<int> values = {}) {
        LevelBoxConfig b;
        b.color = c;
        b.propType = kind;
        b.propValue = std::move(values);
        return b;
    };
    auto door = [](GameColor c, LevelExitProp kind = LevelExitProp::Normal, int value = 0) {
        LevelExitConfig e;
        e.color = c;
        e.propType = kind;
        e.propValue = value;
        return e;
    };
    struct Case {
        const char* name;
        std::vector<LevelExitConfig> exits;
        std::vector<LevelBoxConfig> boxes;
        std::vector<GameColor> colors;
    };
    const GameColor R = GameColor::RED, P = GameColor::PINK, Y = GameColor::YELLOW,
                    G = GameColor::GREEN, C = GameColor::CYAN, U = GameColor::PURPLE,
                    Gy = GameColor::GRAY;
    // Doors are read before boxes, and a box's own colour comes before its second one. In the
    // third case the door gives R, the boxes add G, U, then Y and C. GRAY ends each list, even the
    // first, where no door or box is grey. In the second case the pinned box is RED in the file,
    // yet RED is not listed.
    const Case cases[] = {
        {"a loop door's second colour with no box of it",
         {door(P, LevelExitProp::LoopDoor, int(C))},
         {box(P, K::Normal)},
         {P, C, Gy}},
        {"unbreakable kinds are grey whatever the file says",
         {door(Y)},
         {box(R, K::Pinned), box(Y, K::ChainUnbreakable)},
         {Y, Gy}},
        {"second colours of layered, colour-change and scissors boxes",
         {door(R)},
         {box(R, K::DoubleRope, {int(G)}), box(R, K::ColorChange, {int(U)}),
          box(Y, K::ArrowScissors, {0, int(C)})},
         {R, G, U, Y, C, Gy}},
        {"hidden boxes add grey; repeats are listed once",
         {door(R), door(R)},
         {box(R, K::Hide), box(R, K::Normal)},
         {R, Gy}},
    };
    for (const Case& c : cases) {
        LevelConfig config;
        config.exits = c.exits;
        config.boxes = c.boxes;
        EXPECT_EQ(DravelinGame::LevelColors(config), c.colors) << c.name;
    }
}

TEST_F(ColorMaterials, APlayedLevelsBoxesWearTheLoadedMaterials) {
    GameRes::RegisterComponents();
    bool ready = false;
    // The preload runs on the reference manager's object because no level object exists yet.
    refs->StartRoutine([](bool* r) -> eng::Routine {
        std::vector<std::string> own(1, "ColorBlockGame");
        co_await GameRes::Preload(std::move(own));
        *r = true;
    }(&ready));
    for (int i = 0; i < 10 && !ready; ++i) engine.Step(1.0 / 60);
    ASSERT_TRUE(ready);
    // A movable crate is a box of no colour in its template's wood.
    for (const char* level : {"plain", "kinds/kind_30_move_wood"}) {
        SCOPED_TRACE(level);
        DravelinGame* game = DravelinGame::CreateLevelObject();
        LevelConfig config = LoadLevelFile(std::string(LUMORO_SOURCE_DIR) +
                                           "/tests/fixtures/levels/" + level + ".json");
        // A fresh capture for each level keeps the errors of one from counting against the next.
        eng::LogCapture log;
        ASSERT_TRUE(Run(game, game->AsyncStartLevel(config, level)));
        ASSERT_TRUE(game->HasLevel());
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
        auto* res = game->gameObject()->GetComponent<DravelinMatRes>();
        EXPECT_FALSE(res->ResKeys().empty());
        for (const auto& box : game->Data().Boxes) {
            DravelinBox* view = game->BoxView(box->Index());
            ASSERT_TRUE(view && view->Renderer());
            eng::MaterialPtr body = view->Renderer()->sharedMaterial();
            ASSERT_TRUE(body);
            // A movable crate is checked by name, because its wood does not come from the colour
            // registry. Other boxes must wear the registry's own box material for their colour.
            if (box->Prop() == LevelBoxProp::MoveWood)
                EXPECT_EQ(body->name, "materials/Wood");
            else
                EXPECT_EQ(body, res->GetColorConfig(box->Color()).Box);
        }
        // The level is removed and a step run, so the second level starts without the first one's
        // objects.
        eng::Engine::Destroy(game->gameObject());
        engine.Step(1.0 / 60);
    }
}

}  // namespace

/*
 * Collects the template aliases of a made-up level that uses each exit kind and crate shape,
 * preloads them in one routine, then instantiates each prefab and checks that it reports no
 * problems.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/BoardPiece.h"
#include "game/DravelinBox.h"
#include "game/DravelinGame.h"
#include "game/GameRes.h"

namespace {

// Every board template the alias table names loads and builds with no
// unknown component or field.
TEST(BoardTemplates, EveryAliasBuildsCleanly) {
    eng::Engine engine;
    eng::AssetCatalog catalog(LUMORO_CONTENT_DIR);
    GameRes::RegisterComponents();
    LevelConfig all;
    // Kind 0 gets no entry, so kind i sits at index i - 1.
    all.exits.resize(kExitKindCount - 1);
    for (int i = 1; i < kExitKindCount; ++i) all.exits[i - 1].propType = LevelExitProp(i);
    all.woods.emplace();
    for (int id = 1; id <= ShapeCatalog::kShapeCount; ++id) all.woods->push_back({id, {}, 1, 0});
    std::vector<std::string> aliases = DravelinGame::LevelTemplates(all);
    aliases.push_back("ColorBlockGame");
    auto* host = eng::GameObject::Create("host")->AddComponent<BoardPiece>();
    bool done = false;
    // The list and the flag are passed as parameters because a coroutine keeps those in its frame;
    // captures would die with the temporary lambda.
    host->StartRoutine([](std::vector<std::string> a, bool* d) -> eng::Routine {
        co_await GameRes::Preload(std::move(a));
        *d = true;
    }(aliases, &done));
    for (int i = 0; i < 120 && !done; ++i) engine.Step(1.0 / 60);
    ASSERT_TRUE(done);
    for (const std::string& alias : aliases) {
        SCOPED_TRACE(alias);
        std::string key = GameRes::KeyOf(alias);
        EXPECT_NE(key, alias) << "no alias row";
        auto prefab = eng::AssetCast<eng::Prefab>(catalog.Find(key));
        ASSERT_NE(prefab, nullptr);
        std::vector<std::string> problems;
        eng::GameObject* go = prefab->Instantiate(nullptr, &problems);
        EXPECT_NE(go, nullptr);
        // The message after << is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    EXPECT_NE(GameRes::Create("Box7", nullptr)->GetComponent<DravelinBox>(), nullptr);
}

}  // namespace

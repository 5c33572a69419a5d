/*
 * Turns template aliases into catalog keys, loads the templates and makes objects from them. When
 * the app's ManualCache is ready it does the lookup and loading; otherwise the alias tables are
 * read here and the asset catalog loads the files. Preload should finish before Create is called
 * for the same aliases, because Create does not wait for a load and falls back to a bare object.
 * Preload also registers the component types before any template is requested.
 */
#include "game/GameRes.h"

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "assets/ManualCache.h"
#include "assets/ResCache.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "game/BoardPiece.h"
#include "game/BoxPropView.h"
#include "game/DravelinBox.h"
#include "game/DravelinColorObstacle.h"
#include "game/DravelinGame.h"
#include "game/DravelinGameExit.h"
#include "game/DravelinGameScene.h"
#include "game/DravelinMatRes.h"
#include "game/ExitColorViews.h"
#include "game/ExitMoveDoorView.h"
#include "game/ExitPropView.h"
#include "game/ExitSizeViews.h"
#include "game/boosters/DravelinFlyingThunder.h"
#include "game/boosters/DravelinGamePrepare.h"

namespace GameRes {

namespace {
// The app's cache of board templates, once its table is read; a level started
// straight from its file (no boot) reads the tables here instead.
ManualCache* Manual() {
    ManualCache* m = ManualCache::Instance();
    // A cache whose table is not read yet counts as absent, so callers need only one null test.
    return m && m->isConfigReady() ? m : nullptr;
}

const std::map<std::string, std::string>& Aliases() {
    static std::map<std::string, std::string> table;
    static std::string readFrom;  // the content folder the table came from
    eng::AssetCatalog* catalog = eng::AssetCatalog::Main();
    if (!catalog) {
        // Without a catalog an empty table is returned and nothing is remembered, so a later call
        // can still read the files.
        static const std::map<std::string, std::string> kNone;
        return kNone;
    }
    if (readFrom == catalog->contentRoot()) return table;
    // Noted before reading, so a missing or broken table is not tried again on each lookup; only a
    // different content folder causes a new read.
    readFrom = catalog->contentRoot();
    table.clear();
    // The later file overwrites equal aliases, so resQueue wins over resManual, the same
    // precedence KeyOf gives it through QueueKey.
    for (const char* name : {"maingame/cfgs/resManual", "maingame/cfgs/resQueue"}) {
        std::string path = catalog->ResolvePath(name);
        if (path.empty()) continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object and is skipped below.
        auto j = nlohmann::json::parse(text.str(), nullptr, false);
        if (!j.is_object()) continue;
        for (auto& [alias, key] : j.items())
            if (key.is_string()) table[alias] = key.get<std::string>();
    }
    return table;
}

// The level object's own template is a row of the app's resQueue table, not
// of the board pieces' resManual.
const std::string* QueueKey(const std::string& alias) {
    ResCache* q = ResCache::Instance();
    return q && q->isTableReady() ? q->Resolve(alias) : nullptr;
}
}  // namespace

std::string KeyOf(const std::string& alias) {
    if (const std::string* key = QueueKey(alias)) return *key;
    if (ManualCache* m = Manual()) {
        // The cache reports an unknown alias by throwing, and this turns it into the same answer
        // as the table lookup below: the alias itself.
        try {
            return m->GetResKey(alias);
        } catch (const std::out_of_range&) {
            return alias;
        }
    }
    auto it = Aliases().find(alias);
    return it == Aliases().end() ? alias : it->second;
}

eng::Routine Preload(std::vector<std::string> aliases) {
    RegisterComponents();
    if (ManualCache* m = Manual()) {
        std::vector<std::string> listed;
        // Leaves out resQueue aliases, which are not the board cache's to load, and those KeyOf
        // returns unchanged, which it treats as unlisted.
        for (const std::string& alias : aliases)
            if (!QueueKey(alias) && KeyOf(alias) != alias) listed.push_back(alias);
        co_await m->LoadGameRes(std::move(listed));
        co_return;
    }
    eng::AssetCatalog* catalog = eng::AssetCatalog::Main();
    if (!catalog) co_return;
    // Shared with the callbacks, so the counter stays valid even if one runs after this routine is
    // gone.
    auto pending = std::make_shared<int>(0);
    for (const std::string& alias : aliases) {
        std::string key = KeyOf(alias);
        // A key that resolves to no file is not waited for; Create then has its bare object to
        // fall back on.
        if (catalog->IsLoaded(key) || catalog->ResolvePath(key).empty()) continue;
        // Counted before the load starts, so a callback that runs inside Load finds its own entry
        // already included.
        ++*pending;
        // The count drops whatever asset is passed, so a callback with a null asset does not hold
        // up the wait.
        catalog->Load(key, [pending](eng::AssetPtr) { --*pending; });
    }
    // A named predicate: GCC destroys a lambda temporary inside co_await twice.
    std::function<bool()> allIn = [pending] { return *pending <= 0; };
    co_await eng::WaitUntil(allIn);
}

eng::GameObject* Create(const std::string& alias, eng::Transform* parent) {
    // Tries the level's cached set first, then the asset catalog, and last makes an empty object
    // named after the alias. A template that fails to instantiate falls through to the next
    // source.
    if (ManualCache* m = Manual()) {
        auto it = m->currentGameRes().find(KeyOf(alias));
        if (it != m->currentGameRes().end() && it->second)
            if (eng::GameObject* go = it->second->Instantiate(parent)) return go;
    }
    if (eng::AssetCatalog* catalog = eng::AssetCatalog::Main())
        if (auto prefab = eng::AssetCast<eng::Prefab>(catalog->Find(KeyOf(alias)))) {
            eng::GameObject* go = prefab->Instantiate(parent);
            if (go) return go;
        }
    return eng::GameObject::Create(alias, parent);
}

void RegisterComponents() {
    static bool done = false;
    // Each Preload calls this, and the flag lets only the first call register.
    if (done) return;
    done = true;
    auto& r = eng::ComponentRegistry::Shared();
    r.Register<BoardPiece>("BoardPiece");
    r.Register<DravelinBox>("DravelinBox");
    r.Register<DravelinColorObstacle>("DravelinColorObstacle");
    r.Register<DravelinGameExit>("DravelinGameExit");
    r.Register<ExitPropView>("ExitPropView");
    r.Register<BoxPropView>("BoxPropView");
    r.Register<ExitMoveDoorView>("ExitMoveDoorView");
    r.Register<ExitMoveDoor2View>("ExitMoveDoor2View");
    r.Register<ExitChangeColorView>("ExitChangeColorView");
    r.Register<ExitLoopView>("ExitLoopView");
    r.Register<ExitChangeSizeView>("ExitChangeSizeView");
    r.Register<DravelinGameScene>("DravelinGameScene");
    r.Register<DravelinMatRes>("DravelinMatRes");
    r.Register<PostEffectOutline>("PostEffectOutline");
    r.Register<DravelinGame>("DravelinGame");
    r.Register<DravelinGamePrepare>("DravelinGamePrepare");
    r.Register<DravelinFlyingThunder>("DravelinFlyingThunder");
}

}  // namespace GameRes

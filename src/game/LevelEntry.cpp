#include "game/LevelEntry.h"

#include "assets/AssetRefMgrString.h"
#include "engine/core/GameObject.h"
#include "game/DravelinGame.h"
#include "game/GameRes.h"
#include "game/model/BoardGame.h"

namespace {
class LevelLoader : public eng::Component {
  public:
    static eng::Routine Load(LevelConfig config, std::string path) {
        std::vector<std::string> own(1, "ColorBlockGame");
        co_await GameRes::Preload(std::move(own));
        DravelinGame* game = DravelinGame::CreateLevelObject();
        co_await game->AsyncStartLevel(config, path);
    }
};
}  // namespace

bool StartLevelFromFile(const std::string& path, std::string& error) {
    LevelConfig config;
    try {
        config = LoadLevelFile(path);
        // Build the rules once first so a refused kind leaves no half-built scene.
        BoardGame check(config, path);
    } catch (const LevelFormatError& e) {
        error = e.what();
        return false;
    }
    // The level object's own template loads first, then the level's pieces.
    auto* loader = eng::GameObject::Create("LevelLoader");
    auto* host = loader->AddComponent<LevelLoader>();
    // No boot object here: the level's materials need the cache it would hold.
    if (!AssetRefMgrString::Instance()) loader->AddComponent<AssetRefMgrString>();
    host->StartRoutine(LevelLoader::Load(config, path));
    return true;
}

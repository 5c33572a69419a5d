#include "game/LevelEntry.h"

#include "engine/core/GameObject.h"
#include "game/AppInput.h"
#include "game/DravelinGame.h"
#include "game/model/BoardGame.h"

DravelinGame* StartLevelFromFile(const std::string& path, std::string& error) {
    LevelConfig config;
    try {
        config = LoadLevelFile(path);
        // Build the rules once first so a refused kind leaves no half-built scene.
        BoardGame check(config, path);
    } catch (const LevelFormatError& e) {
        error = e.what();
        return nullptr;
    }
    if (!AppInput::Instance) eng::GameObject::Create("AppInput")->AddComponent<AppInput>();
    DravelinGame* game = DravelinGame::CreateLevelObject();
    game->StartLevel(config, path);
    return game;
}

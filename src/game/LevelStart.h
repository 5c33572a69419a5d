#pragma once
// How the app shell makes and starts a level: the level object from its
// template and the level start that reads "maingame/levels/lv_{n}".
#include "core/PrepareInfo.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

namespace LevelStart {
// Installs the shell's level hooks (App::sLevelHooks) and the app's puzzle services.
void InstallAppHooks();
// Reads, checks and starts the level file of the player's level `level`.
eng::Routine AsyncStartGame(eng::GameObject* levelObject, int level, PrepareInfo prepareInfo);
}  // namespace LevelStart

#pragma once
// The level's object templates: aliases ("ColorBlockGame", "Box3",
// "colorObstacle", ...) loaded as the level's set of ManualCache and
// instantiated from it; a level started without the app's boot looks them up
// in the alias tables and loads them through the asset catalog. Without a catalog (unit tests) or
// a template, Create gives a bare object and the caller adds its parts.
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace GameRes {
// The catalog key of an alias ("maingame/cfgs/resQueue", then resManual), or
// the alias itself when neither lists it.
std::string KeyOf(const std::string& alias);
// Loads the templates of these aliases; returns when all have arrived.
eng::Routine Preload(std::vector<std::string> aliases);
eng::GameObject* Create(const std::string& alias, eng::Transform* parent);
// Registers the board's components with the prefab registry (once).
void RegisterComponents();
}  // namespace GameRes

#pragma once
// The door kinds this build can play. A level using any other is refused.
#include <memory>

#include "game/model/IExitProp.h"

namespace ExitPropRegistry {
bool Has(LevelExitProp kind);
std::unique_ptr<IExitProp> Create(LevelExitProp kind);  // nullptr when not built
}  // namespace ExitPropRegistry

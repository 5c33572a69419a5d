#pragma once
// The door kinds by their level-file number: every kind of the format.
#include <memory>

#include "game/model/IExitProp.h"

namespace ExitPropRegistry {
bool Has(LevelExitProp kind);
std::unique_ptr<IExitProp> Create(LevelExitProp kind);  // nullptr when not built
}  // namespace ExitPropRegistry

#include "game/model/ExitPropRegistry.h"

#include "game/model/SimpleExitProps.h"

namespace ExitPropRegistry {

std::unique_ptr<IExitProp> Create(LevelExitProp kind) {
    switch (kind) {
        case LevelExitProp::Star:
            return std::make_unique<ExitStar>();
        case LevelExitProp::Automatic:
            return std::make_unique<ExitAutomatic>(false);
        case LevelExitProp::AutomaticStar:
            return std::make_unique<ExitAutomatic>(true);
        case LevelExitProp::Frozen:
            return std::make_unique<ExitFrozen>(false);
        case LevelExitProp::FrozenStar:
            return std::make_unique<ExitFrozen>(true);
        case LevelExitProp::Chain:
            return std::make_unique<ExitChain>();
        default:
            return nullptr;
    }
}

bool Has(LevelExitProp kind) {
    return kind == LevelExitProp::Normal || Create(kind) != nullptr;
}

}  // namespace ExitPropRegistry

/*
 * Turns a door kind into a fresh component object. Create is the one place that maps kinds to
 * classes, and Has asks Create, so a new case there updates both answers. The caller owns the
 * returned object, which stands on no door until its Init or SetExit gives it one.
 */
#include "game/model/ExitPropRegistry.h"

#include "game/model/ExitChangeColor.h"
#include "game/model/ExitChangeColorSize.h"
#include "game/model/ExitChangeSize.h"
#include "game/model/ExitLoop.h"
#include "game/model/ExitMoveDoor.h"
#include "game/model/ExitMoveDoor2.h"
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
        case LevelExitProp::MoveDoor:
            return std::make_unique<ExitMoveDoor>();
        case LevelExitProp::ColorChange:
            return std::make_unique<ExitChangeColor>();
        case LevelExitProp::SizeChange:
            return std::make_unique<ExitChangeSize>();
        case LevelExitProp::LoopDoor:
            return std::make_unique<ExitLoop>();
        case LevelExitProp::MoveDoor2:
            return std::make_unique<ExitMoveDoor2>();
        case LevelExitProp::SizeColorChange:
            return std::make_unique<ExitChangeColorSize>();
        // Normal ends up here too, so null alone does not tell a plain door from a kind that is
        // not built.
        default:
            return nullptr;
    }
}

// Normal is tested first because Create gives null for it; other kinds are answered by building a
// component and dropping it.
bool Has(LevelExitProp kind) {
    return kind == LevelExitProp::Normal || Create(kind) != nullptr;
}

}  // namespace ExitPropRegistry

/*
 * Turns a component number into a new component object. Create looks first in a process-wide table
 * of override factories and falls back to the fixed switch in BuiltIn; Has and KindBuilt consult
 * the same two sources without handing anything out. Scoped guards edit that table and restore
 * what they found, so guards for one number must end in the reverse order of their creation, or an
 * older factory comes back too early.
 */
#include "game/model/BoxPropRegistry.h"

#include <map>

#include "game/model/BoardWood.h"
#include "game/model/BoxAddTime.h"
#include "game/model/BoxArrow.h"
#include "game/model/BoxArrowDouble.h"
#include "game/model/BoxBomb.h"
#include "game/model/BoxBomb2.h"
#include "game/model/BoxChain.h"
#include "game/model/BoxColorChange.h"
#include "game/model/BoxCurtain.h"
#include "game/model/BoxFrozen.h"
#include "game/model/BoxHide.h"
#include "game/model/BoxKey.h"
#include "game/model/BoxKindTable.h"
#include "game/model/BoxPinned.h"
#include "game/model/BoxRope.h"
#include "game/model/BoxScissors.h"
#include "game/model/BoxStar.h"

namespace BoxPropRegistry {

namespace {
std::map<int, Factory>& Overrides() {
    // Built on first use, so a guard created during static initialisation elsewhere still finds a
    // constructed map.
    static std::map<int, Factory> overrides;
    return overrides;
}

std::unique_ptr<IBoxProp> BuiltIn(int component) {
    switch (component) {
        case 1:
            return std::make_unique<BoxFrozen>();
        case 2:
            return std::make_unique<BoxArrow>();
        case 3:
            return std::make_unique<BoxScissors>();
        case 4:
            return std::make_unique<BoxRope>();
        case 5:
            return std::make_unique<BoxArrowDouble>();
        case 6:
            return std::make_unique<BoxKey>();
        case 7:
            return std::make_unique<BoxChain>();
        case 9:
            return std::make_unique<BoxStar>();
        case 10:
            return std::make_unique<BoxBomb>();
        case 17:
            return std::make_unique<BoxPinned>();
        case 24:
            return std::make_unique<BoxHide>();
        case 27:
            return std::make_unique<BoxBomb2>();
        case 28:
            return std::make_unique<BoxCurtain>();
        case 30:
            return std::make_unique<BoxMoveWood>();
        case 31:
            return std::make_unique<BoxAddTime>();
        case 33:
            return std::make_unique<BoxColorChange>();
        // Numbers without a case, such as 8, give null, which Has reads as not built.
        default:
            return nullptr;
    }
}
}  // namespace

std::unique_ptr<IBoxProp> Create(int component) {
    auto it = Overrides().find(component);
    // An entry holding an empty function counts as no override, since calling it would throw
    // std::bad_function_call.
    if (it != Overrides().end() && it->second) return it->second();
    return BuiltIn(component);
}

bool Has(int component) {
    auto it = Overrides().find(component);
    if (it != Overrides().end() && it->second) return true;
    // Builds a component and drops it at once, so the switch stays the single list of built-in
    // numbers. An override above is counted without running its factory.
    return BuiltIn(component) != nullptr;
}

bool KindBuilt(LevelBoxProp kind) {
    // A kind that lists no components passes, as the loop finds nothing to refuse.
    for (const KindComponent& c : BoxKindTable::ComponentsOf(kind))
        if (!Has(c.component)) return false;
    return true;
}

Scoped::Scoped(int component, Factory factory) : component_(component) {
    auto it = Overrides().find(component);
    if (it != Overrides().end()) previous_ = it->second;
    Overrides()[component] = std::move(factory);
}

Scoped::~Scoped() {
    // An empty previous_ means there was no usable override before, so the entry goes and lookups
    // reach BuiltIn again.
    if (previous_)
        Overrides()[component_] = std::move(previous_);
    else
        Overrides().erase(component_);
}

}  // namespace BoxPropRegistry

#include "game/model/BoxPropRegistry.h"

#include <map>

#include "game/model/BoardWood.h"
#include "game/model/BoxKindTable.h"

namespace BoxPropRegistry {

namespace {
std::map<int, Factory>& Overrides() {
    static std::map<int, Factory> overrides;
    return overrides;
}

std::unique_ptr<IBoxProp> BuiltIn(int component) {
    switch (component) {
        case 30:
            return std::make_unique<BoxMoveWood>();
        default:
            return nullptr;
    }
}
}  // namespace

std::unique_ptr<IBoxProp> Create(int component) {
    auto it = Overrides().find(component);
    if (it != Overrides().end() && it->second) return it->second();
    return BuiltIn(component);
}

bool Has(int component) {
    auto it = Overrides().find(component);
    if (it != Overrides().end() && it->second) return true;
    return BuiltIn(component) != nullptr;
}

bool KindBuilt(LevelBoxProp kind) {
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
    if (previous_)
        Overrides()[component_] = std::move(previous_);
    else
        Overrides().erase(component_);
}

}  // namespace BoxPropRegistry

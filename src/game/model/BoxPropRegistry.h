#pragma once
// The box-kind components by template number ("BoxProp{n}"). A level whose
// kinds need one that is not here is refused.
#include <functional>
#include <memory>

#include "game/model/IBoxProp.h"

namespace BoxPropRegistry {

using Factory = std::function<std::unique_ptr<IBoxProp>()>;

bool Has(int component);
std::unique_ptr<IBoxProp> Create(int component);  // nullptr when not built
// True when every component of the kind is built.
bool KindBuilt(LevelBoxProp kind);

// Adds (or replaces) a component for as long as the returned guard lives;
// tools and tests use it to stand in for components of later builds.
class Scoped {
  public:
    Scoped(int component, Factory factory);
    ~Scoped();
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

  private:
    int component_;
    Factory previous_;
};

}  // namespace BoxPropRegistry

#pragma once
// Ice: the box cannot be picked up (it shakes) until its layers have cracked.
#include "game/model/BoxCountDown.h"

class BoxFrozen : public BoxPropOf<BoxFrozen, BoxCountDown> {
  public:
    BoxFrozen() : BoxPropOf(BoxEffect::IceBroken) {}
    bool TrySelect() override;
    int Component() const override { return 1; }
    int FrozenCount() const { return count_; }
};

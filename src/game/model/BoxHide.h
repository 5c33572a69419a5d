#pragma once
// A hidden colour: the box moves as grey and may not leave until it is revealed.
#include "game/model/BoxCountDown.h"

class BoxHide : public BoxPropOf<BoxHide, BoxCountDown> {
  public:
    BoxHide() : BoxPropOf(BoxEffect::Revealed) {}
    bool CanExit() override { return isRemove_; }
    int Component() const override { return 24; }
};

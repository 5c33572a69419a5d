#pragma once
// A pinned box never moves and is never picked up; items still take it.
#include "game/model/IBoxProp.h"

class BoxPinned : public BoxPropOf<BoxPinned> {
  public:
    void Init(BoardBox&, const std::vector<int>&) override {}
    bool CanXMove() override { return false; }
    bool CanYMove() override { return false; }
    bool TrySelect() override { return false; }
    int Component() const override { return 17; }
};

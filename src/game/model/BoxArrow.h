#pragma once
// One axis only: 1 moves along x, 2 along y, any other value not at all.
#include "game/model/IBoxProp.h"

class BoxArrow : public BoxPropOf<BoxArrow> {
  public:
    void Init(BoardBox&, const std::vector<int>& propValue) override {
        axis_ = propValue.empty() ? 0 : propValue[0];
        canXMove_ = axis_ == 1;
        canYMove_ = axis_ == 2;
    }
    void OnBoxExit(bool) override { shown_ = false; }
    bool CanXMove() override { return canXMove_; }
    bool CanYMove() override { return canYMove_; }
    int Component() const override { return 2; }
    bool MarkShown() const override { return shown_; }
    int Axis() const { return axis_; }

  private:
    int axis_ = 0;
    bool canXMove_ = false;
    bool canYMove_ = false;
    bool shown_ = true;
};

#pragma once
// The star mark; the doors read the box's kind to let it out only by star doors.
#include "game/model/IBoxProp.h"

class BoxStar : public BoxPropOf<BoxStar> {
  public:
    void Init(BoardBox&, const std::vector<int>&) override {}
    void OnBoxExit(bool) override { shown_ = false; }
    int Component() const override { return 9; }
    bool MarkShown() const override { return shown_; }

  private:
    bool shown_ = true;
};

#pragma once
// A key the box carries off the board; the first chain (box or door) that
// hears of the departure and still needs one takes it.
#include "game/model/IBoxProp.h"

class BoxKey : public BoxPropOf<BoxKey>, public IKeyHolder {
  public:
    void Init(BoardBox&, const std::vector<int>&) override { canGetKey_ = true; }
    void OnBoxExit(bool) override { shown_ = false; }
    int Component() const override { return 6; }
    bool MarkShown() const override { return shown_; }
    IKeyHolder* AsKey() override { return this; }

    bool CanGetKey() const override { return canGetKey_; }
    void GiveKey() override { canGetKey_ = false; }

  private:
    bool canGetKey_ = true;
    bool shown_ = true;
};

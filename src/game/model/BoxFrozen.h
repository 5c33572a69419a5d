#pragma once
// Ice: the box cannot be picked up until its layers have cracked, one per
// real departure of another box or per item strike.
#include "game/model/IBoxProp.h"

class BoxFrozen : public IBoxProp {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) override;
    bool OnItem2Applied() override { return Strike(); }
    bool OnItem3Applied() override { return Strike(); }
    bool OnItem4Applied() override { return Strike(); }
    bool TrySelect() override;
    int PropCount() override { return frozenCount_; }
    int Component() const override { return 1; }
    bool MarkShown() const override { return !isRemove_; }
    std::string Label() const override { return std::to_string(frozenCount_); }

    int FrozenCount() const { return frozenCount_; }
    bool IsRemove() const { return isRemove_; }

  private:
    bool Strike();
    void CountDown();
    BoardBox* box_ = nullptr;
    int frozenCount_ = 0;
    bool isRemove_ = false;
};

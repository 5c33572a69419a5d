#pragma once
// A counter that drops by one for every real departure of another box and
// for every item strike (which it absorbs), and is removed for good at zero.
// Ice and hidden colours are such counters; they differ in what they refuse.
#include "game/model/IBoardView.h"
#include "game/model/IBoxProp.h"

class BoxCountDown : public IBoxProp {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) override;
    bool OnItem2Applied() override { return Strike(); }
    bool OnItem3Applied() override { return Strike(); }
    bool OnItem4Applied() override { return Strike(); }
    int PropCount() override { return count_; }
    bool MarkShown() const override { return !isRemove_; }
    std::string Label() const override { return std::to_string(count_); }

    int Count() const { return count_; }
    bool IsRemove() const { return isRemove_; }

  protected:
    explicit BoxCountDown(BoxEffect removed) : removed_(removed) {}
    int count_ = 0;
    bool isRemove_ = false;

  private:
    bool Strike();
    void CountDown();
    BoxEffect removed_;
};

#pragma once
// A hidden colour: the box moves as grey and may not leave until enough real
// departures (or item strikes) have revealed it.
#include "game/model/IBoxProp.h"

class BoxHide : public IBoxProp {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) override;
    bool OnItem2Applied() override { return Strike(); }
    bool OnItem3Applied() override { return Strike(); }
    bool OnItem4Applied() override { return Strike(); }
    bool CanExit() override { return isRemove_; }
    int PropCount() override { return count_; }
    int Component() const override { return 24; }
    bool MarkShown() const override { return !isRemove_; }
    std::string Label() const override { return std::to_string(count_); }

    bool IsRemove() const { return isRemove_; }
    int Count() const { return count_; }

  private:
    bool Strike();
    void CountDown();
    BoardBox* box_ = nullptr;
    int count_ = 0;
    bool isRemove_ = false;
};

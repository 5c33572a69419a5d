#pragma once
// A clock worth seconds: the first item strike takes it (and is absorbed),
// or the box leaving does; either way the seconds are given once.
#include "game/model/IBoxProp.h"

class BoxAddTime : public BoxPropOf<BoxAddTime> {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    bool OnItem2Applied() override { return Take(); }
    bool OnItem3Applied() override { return Take(); }
    bool OnItem4Applied() override { return Take(); }
    void OnBoxExit(bool) override { Take(); }
    int Component() const override { return 31; }
    bool MarkShown() const override { return !isRemove_; }
    std::string Label() const override;

    int Time() const { return time_; }
    bool IsRemove() const { return isRemove_; }

  private:
    bool Take();
    int time_ = 0;
    bool isRemove_ = false;
};

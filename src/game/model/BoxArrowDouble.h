#pragma once
// A double box: an inner layer of a second colour that stays behind as a
// plain box of that colour when the outer box really leaves.
#include "game/model/IBoxProp.h"

class BoxArrowDouble : public BoxPropOf<BoxArrowDouble> {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnBoxExit(bool isRealExit) override;
    int Component() const override { return 5; }
    bool MarkShown() const override { return shown_; }

    GameColor InnerColor() const { return color_; }

  private:
    GameColor color_ = GameColor::NONE;
    bool shown_ = true;
};

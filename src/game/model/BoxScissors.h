#pragma once
// Scissors of one colour that the box carries off the board; the first rope
// box with a rope of that colour takes them.
#include "game/model/IBoxProp.h"

class BoxScissors : public BoxPropOf<BoxScissors>, public IKeyHolder {
  public:
    void Init(BoardBox&, const std::vector<int>& propValue) override {
        canGetKey_ = true;
        Color = propValue.empty() ? GameColor::NONE : static_cast<GameColor>(propValue[0]);
    }
    void OnBoxExit(bool) override { shown_ = false; }
    int Component() const override { return 3; }
    bool MarkShown() const override { return shown_; }
    IKeyHolder* AsScissors() override { return this; }

    bool CanGetKey() const override { return canGetKey_; }
    void GiveKey() override { canGetKey_ = false; }
    GameColor KeyColor() const override { return Color; }

    GameColor Color = GameColor::NONE;

  private:
    bool canGetKey_ = true;
    bool shown_ = true;
};

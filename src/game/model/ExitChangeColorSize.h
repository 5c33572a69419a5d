#pragma once
// The size- and colour-changing door: one colour while wide, another while
// narrow (the record's changeColors [0] and [1]).
#include "game/model/ExitChangeSize.h"

class ExitChangeColorSize : public ExitPropOf<ExitChangeColorSize, ExitChangeSize> {
  public:
    LevelExitProp PropType() const override { return LevelExitProp::SizeColorChange; }
    void Init(BoardExit& exit, int propValue) override;
    bool CanExit(BoardBox& box) override;
    void OnGameRevive(GameFailType type) override;
    bool CheckColor(GameColor color) const override { return color == color1_ || color == color2_; }
    int Kind() const override { return 12; }

    GameColor Color1() const { return color1_; }  // wide
    GameColor Color2() const { return color2_; }  // narrow

  protected:
    void ApplyState() override;

  private:
    GameColor color1_ = GameColor::NONE, color2_ = GameColor::NONE;
};

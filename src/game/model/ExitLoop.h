#pragma once
// The loop door: alternates between its own colour and a second one on every
// real departure of any box.
#include "game/model/IExitProp.h"

class ExitLoop : public ExitPropOf<ExitLoop> {
  public:
    LevelExitProp PropType() const override { return LevelExitProp::LoopDoor; }
    void Init(BoardExit& exit, int propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool isRealExit, bool isExit) override;
    void OnBoxExitAnimeEnd() override;
    bool CanExit(BoardBox& box) override;
    void OnGameRevive(GameFailType type) override;
    bool CheckColor(GameColor color) const override { return color == color1_ || color == color2_; }
    int Kind() const override { return 10; }

    GameColor Color1() const { return color1_; }
    GameColor Color2() const { return color2_; }
    int Flips() const { return flips_; }  // the view plays one flip per change

  private:
    void Change();
    GameColor color1_ = GameColor::NONE, color2_ = GameColor::NONE;
    int flips_ = 0;
};

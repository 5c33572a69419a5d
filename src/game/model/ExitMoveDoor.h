#pragma once
// The moving door: a lid over a whole door, which lets nothing out; on every
// real departure it jumps to the next door (clockwise or counter-clockwise in
// the door list) that carries no kind and no barrier.
#include "game/model/IExitProp.h"

class ExitMoveDoor : public ExitPropOf<ExitMoveDoor> {
  public:
    LevelExitProp PropType() const override { return LevelExitProp::MoveDoor; }
    void Init(BoardExit& exit, int propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool isRealExit, bool isExit) override;
    bool CanExit(BoardBox&) override { return false; }
    void OnGameRevive(GameFailType type) override;
    int Kind() const override { return 4; }

    // Clockwise steps to the previous door in the list, counter-clockwise to the next.
    BoardExit* GetNextExit() const;
    BoardExit* Exit() const { return exit_; }
    bool Clockwise() const { return clockwise_; }

  private:
    void Move();
    bool clockwise_ = false;
};

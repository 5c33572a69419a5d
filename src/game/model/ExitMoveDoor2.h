#pragma once
// The one-cell barrier: blocks one column of a door's band; on every real
// departure it steps one cell along the band and, past its end, jumps to the
// neighbouring door in the list, whatever that door carries.
#include "game/model/IExitProp.h"

class ExitMoveDoor2 : public ExitPropOf<ExitMoveDoor2> {
  public:
    LevelExitProp PropType() const override { return LevelExitProp::MoveDoor2; }
    void Init(BoardExit& exit, int propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool isRealExit, bool isExit) override;
    void OnGameRevive(GameFailType type) override;
    int GetObsIndex() const override;
    int Kind() const override { return 11; }

    // The board places it after Init.
    void SetIndex(int index);
    // Walking from the door's first cell (true) or from its last.
    bool IsForward() const;
    BoardExit* GetNextExit() const;
    BoardExit* Exit() const { return exit_; }
    int ExitIndex() const { return exitIndex_; }

  private:
    void Move(bool nextDoor);
    bool clockwise_ = false;
    int exitIndex_ = 0;
};

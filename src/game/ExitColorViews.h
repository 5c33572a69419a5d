#pragma once
// Looks of the colour-changing kinds. The cycling door ("ExitProp6", parts
// "l" and "r", the end markers showing the colour after next, and "edge", the
// sweep band) sweeps its new colour across the door; the loop door
// ("ExitProp10", parts "now", "next" and "arrow") shows both of its colours
// and flips them.
#include "game/ExitPropView.h"

class ExitChangeColorView : public ExitPropView {
  public:
    const char* TypeName() const override { return "ExitChangeColorView"; }
    static void Describe(eng::ComponentFields&) {}
    void Setup(DravelinGameExit& door, IExitProp& prop) override;
    void Refresh() override;
    // The door keeps its old colour until the sweep has crossed it.
    GameColor DoorColor(GameColor) const override { return doorColor_; }

  private:
    eng::Routine Sweep();
    int shownChanges_ = 0;
    GameColor doorColor_ = GameColor::NONE;
    eng::RoutineHandle routine_;
};

class ExitLoopView : public ExitPropView {
  public:
    const char* TypeName() const override { return "ExitLoopView"; }
    static void Describe(eng::ComponentFields&) {}
    void Setup(DravelinGameExit& door, IExitProp& prop) override;
    void Refresh() override;

  private:
    void Apply();
    eng::Routine Flip();
    int shownFlips_ = 0;
    eng::RoutineHandle routine_;
};

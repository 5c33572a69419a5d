#pragma once
// Looks of the moving kinds: the lid ("ExitProp4", parts "model" and "arrow")
// and the one-cell barrier ("ExitProp11", part "model"). Both jump to where
// the kind now stands.
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "game/ExitPropView.h"

class ExitMoveDoorView : public ExitPropView {
  public:
    const char* TypeName() const override { return "ExitMoveDoorView"; }
    static void Describe(eng::ComponentFields&) {}
    void Setup(DravelinGameExit& door, IExitProp& prop) override;
    void Refresh() override {}
    void OnMoved(DravelinGameExit& to) override;

    // The lid's turn by the edge its door is on.
    static eng::Vec3 GetRotattion(LevelDirection direction);

  private:
    eng::SequencePtr sequence_;
};

class ExitMoveDoor2View : public ExitPropView {
  public:
    const char* TypeName() const override { return "ExitMoveDoor2View"; }
    static void Describe(eng::ComponentFields&) {}
    void Setup(DravelinGameExit& door, IExitProp& prop) override;
    void Refresh() override {}
    void OnMoved(DravelinGameExit& to) override;

  private:
    eng::Vec3 TargetPosition() const;
    eng::Vec3 GetRotation() const;
    eng::SequencePtr sequence_;
};

#pragma once
// Look of the size-changing kinds ("ExitProp9", "ExitProp12"): parts "edge"
// (the band in force, in the door's colour), "telescopic" (the cover over the
// cells not in use), "arrow" (at the band's middle) and "arrows1".."arrowsN"
// (the size marks, one set per width difference). The colour-and-size door
// adds "hint", a strip over the other state's band in its colour. The pose
// follows the band when the kind asks for its change animation.
#include "engine/tween/Sequence.h"
#include "game/ExitPropView.h"

class ExitChangeSize;

class ExitChangeSizeView : public ExitPropView {
  public:
    const char* TypeName() const override { return "ExitChangeSizeView"; }
    static void Describe(eng::ComponentFields&) {}
    void Setup(DravelinGameExit& door, IExitProp& prop) override;
    void Refresh() override;

  private:
    // Poses the parts for the band in force, over `seconds` (0: at once).
    void Pose(float seconds);
    const ExitChangeSize& Kind() const;
    int shownChanges_ = 0;
    eng::SequencePtr tween_;
};

#pragma once
// The size-changing door: its usable band flips between the door's full width
// and a narrower band at its near or far end on every real departure. The
// door's own leaving test still applies; a box must pass both.
#include "game/model/IExitProp.h"

// The level value: sign (>= 0 starts narrow), |v| mod 10 the narrow width,
// |v| in 10..19 puts the narrow band at the far end.
struct SizeBandValue {
    bool startsNarrow = true;
    int minSize = 0;
    bool farEnd = false;
    static SizeBandValue Of(int v);
};

class ExitChangeSize : public ExitPropOf<ExitChangeSize> {
  public:
    LevelExitProp PropType() const override { return LevelExitProp::SizeChange; }
    void Init(BoardExit& exit, int propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool isRealExit, bool isExit) override;
    void OnOtherBoxExitAnimeEnd(GameColor color, bool isExit) override;
    bool CanExit(BoardBox& box) override { return CheckReturn(box); }
    void OnGameRevive(GameFailType type) override;
    int Width() const override { return width_; }
    int Kind() const override { return 9; }

    // The band test of the band in force.
    bool CheckReturn(BoardBox& box) const;
    bool IsMinSize() const { return isMinSize_; }
    int MinSize() const { return minSize_; }
    int MaxSize() const { return maxSize_; }
    bool FarEnd() const { return farEnd_; }
    Vec2i StartPos() const { return startPos_; }
    // How many change animations the view has been asked for.
    int Changes() const { return changes_; }

  protected:
    // Puts the band (and, for the colour kind, the colour) of the state in force.
    virtual void ApplyState();
    void Flip();
    void AskChange();
    bool isMinSize_ = true;

  private:
    int minSize_ = 0, maxSize_ = 0;
    bool farEnd_ = false;
    Vec2i minPos_, maxPos_, startPos_, dir1_, dir2_;
    int size_ = 0;
    int width_ = 0;
    int changes_ = 0;
};

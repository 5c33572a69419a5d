#pragma once
// The colour-cycling door: steps through its listed colours, skipping those no
// box on the board still has, each time a box of its current colour is gone.
#include <vector>

#include "game/model/IExitProp.h"

class ExitChangeColor : public ExitPropOf<ExitChangeColor> {
  public:
    LevelExitProp PropType() const override { return LevelExitProp::ColorChange; }
    void Init(BoardExit& exit, int propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool isRealExit, bool isExit) override;
    void OnOtherBoxExitAnimeEnd(GameColor color, bool isExit) override;
    void OnItem4End(GameColor color) override;
    int Kind() const override { return 6; }

    // The index after `now` whose colour some box on the board still has; `now` when none.
    int GetNextIndex(int now) const;
    const std::vector<GameColor>& Colors() const { return colors_; }
    GameColor Current() const { return colors_[index_]; }
    GameColor Next() const { return colors_[nextIndex_]; }
    // Where the next sweep starts (the left marker first) and how many sweeps ran;
    // the view plays one sweep per change.
    bool IsLeft() const { return isLeft_; }
    int Changes() const { return changes_; }

  private:
    void Restart();
    std::vector<GameColor> colors_;
    int index_ = 0;
    int nextIndex_ = 1;
    bool isLeft_ = true;
    int changes_ = 0;
};

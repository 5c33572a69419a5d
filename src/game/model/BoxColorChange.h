#pragma once
// Two colours that swap on every real departure of another box (once after a
// vacuum use that took something); when the box really leaves, a plain box of
// the other colour stays behind.
#include "game/model/IBoxProp.h"

class BoxColorChange : public BoxPropOf<BoxColorChange> {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) override;
    bool OnItem4Applied() override {
        isRemove_ = true;
        return true;
    }
    void OnBoxExit(bool isRealExit) override;
    int Component() const override { return 33; }
    bool MarkShown() const override { return !isRemove_; }

    // The level's vacuum events.
    void OnItem4Enter() { isItem4_ = true; }
    void OnItem4Exit(bool isExit);

    GameColor CurrentColor() const { return isColor1_ ? color1_ : color2_; }
    GameColor OtherColor() const { return isColor1_ ? color2_ : color1_; }
    bool IsRemove() const { return isRemove_; }

  private:
    void Swap();
    GameColor color1_ = GameColor::NONE, color2_ = GameColor::NONE;
    bool isColor1_ = true;
    bool isRemove_ = false;
    bool isItem4_ = false;
};

#pragma once
// A time bomb: counts its seconds down while the level clock may run and
// fails the level at zero. The first item strike, or the box leaving,
// defuses it for good; every revive re-arms it at 21 s.
#include "game/model/IBoxProp.h"

class BoxBomb : public BoxPropOf<BoxBomb> {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnFrame(float dt) override;
    bool OnItem2Applied() override { return Defuse(); }
    bool OnItem3Applied() override { return Defuse(); }
    bool OnItem4Applied() override { return Defuse(); }
    void OnBoxExit(bool) override;
    void OnGameRevive(GameFailType type) override;
    int Component() const override { return 10; }
    bool MarkShown() const override { return !isRemove_ && !exploded_; }
    std::string Label() const override { return std::to_string(static_cast<int>(timer_)); }

    float Timer() const { return timer_; }
    bool IsRemove() const { return isRemove_; }
    // Below 10 s the label turns red (tested before the frame's decrease) and pulses.
    bool Red() const { return red_; }
    bool Pulsing() const { return pulsing_; }

  private:
    bool Defuse();
    float timer_ = 0;
    bool isRemove_ = false;
    bool exploded_ = false;
    bool red_ = false;
    bool pulsing_ = false;
};

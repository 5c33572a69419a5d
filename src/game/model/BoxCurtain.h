#pragma once
// A curtain that shuts and opens on every real departure of another box; a
// closed curtain keeps the box from leaving. An item strike tears it off.
#include "game/model/IBoxProp.h"

class BoxCurtain : public BoxPropOf<BoxCurtain> {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) override;
    bool OnItem2Applied() override { return Strike(); }
    bool OnItem3Applied() override { return Strike(); }
    bool OnItem4Applied() override { return Strike(); }
    void OnBoxExit(bool) override { isRemove_ = true; }
    bool CanExit() override { return !isLock_ || isRemove_; }
    void OnGameRevive(GameFailType type) override;
    int Component() const override { return 28; }
    // The cloth is drawn while the curtain is in place and closed.
    bool MarkShown() const override { return !isRemove_ && isLock_; }

    bool IsClosed() const { return isLock_; }
    bool IsRemove() const { return isRemove_; }

  private:
    bool Strike();
    void Flip();
    bool isLock_ = false;
    bool isRemove_ = false;
};

#pragma once
// A chain of links: the box cannot be picked up or moved until one key per
// link has arrived (from a box leaving, a banked key at unlock, or a strike).
#include "game/model/BoxTies.h"

class BoxChain : public BoxPropOf<BoxChain, BoxTies> {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnUnlock() override;
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) override;
    int Component() const override { return 7; }

    int ChainCount() const { return tieCount_; }

  private:
    void UntieStruck() override { DropLink(); }
    // One link goes, flashing; the last one opens the chain.
    void DropLink() { ShowUntied(BoxEffect::Flash, BoxEffect::ChainOpened); }
};

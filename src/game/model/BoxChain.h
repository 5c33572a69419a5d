#pragma once
// A chain of links: the box cannot be picked up or moved until one key per
// link has arrived (from a box leaving, a banked key at unlock, or a strike).
#include "game/model/IBoardView.h"
#include "game/model/IBoxProp.h"

class BoxChain : public BoxPropOf<BoxChain> {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnUnlock() override;
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) override;
    bool OnItem2Applied() override { return Strike(); }
    bool OnItem3Applied() override { return Strike(); }
    bool OnItem4Applied() override { return Strike(); }
    bool CanXMove() override { return isRemove_; }
    bool CanYMove() override { return isRemove_; }
    bool TrySelect() override { return isRemove_; }
    int PropCount() override { return chainCount_; }
    int Component() const override { return 7; }
    bool MarkShown() const override { return !isRemove_; }
    std::string Label() const override { return std::to_string(showCount_); }

    int ChainCount() const { return chainCount_; }
    int ShowCount() const { return showCount_; }
    bool IsRemove() const { return isRemove_; }

  private:
    bool Strike();
    // One link goes; the box is free once none is left to show.
    void DropLink(BoxEffect effect);
    int chainCount_ = 0;
    int showCount_ = 0;
    bool isRemove_ = false;
};

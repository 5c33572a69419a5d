#pragma once
// Ties that hold a box (the links of a chain, ropes of colours): the box cannot
// be picked up or moved until every tie is undone, and an item strike on a tied
// box undoes the next one. A tie counts as taken as soon as what undoes it is
// given, and as undone once the view is told.
#include "game/model/IBoardView.h"
#include "game/model/IBoxProp.h"

class BoxTies : public IBoxProp {
  public:
    bool OnItem2Applied() override { return Strike(); }
    bool OnItem3Applied() override { return Strike(); }
    bool OnItem4Applied() override { return Strike(); }
    bool CanXMove() override { return isRemove_; }
    bool CanYMove() override { return isRemove_; }
    bool TrySelect() override { return isRemove_; }
    int PropCount() override { return tieCount_; }
    bool MarkShown() const override { return !isRemove_; }
    std::string Label() const override { return std::to_string(showCount_); }

    int ShowCount() const { return showCount_; }
    bool IsRemove() const { return isRemove_; }

  protected:
    // COUNT ties, none taken or undone.
    void Tie(int count);
    // One tie undone: the box is free once none is left to show, and the view
    // plays `effect` (`freed` for the last one).
    void ShowUntied(BoxEffect effect, BoxEffect freed);
    // A strike took the next tie: undo it.
    virtual void UntieStruck() = 0;
    int tieCount_ = 0;  // ties not yet taken

  private:
    bool Strike();
    int showCount_ = 0;
    bool isRemove_ = false;
};

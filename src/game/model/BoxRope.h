#pragma once
// Ropes of colours: the box cannot be picked up or moved until every rope is
// cut, each by scissors of its colour (from a box leaving, banked scissors at
// unlock) or by an item strike, which cuts the first colour's next rope.
#include "game/model/IBoxProp.h"

class BoxRope : public BoxPropOf<BoxRope> {
  public:
    struct Rope {
        GameColor color;
        bool cut = false;
    };

    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnUnlock() override;
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) override;
    bool OnItem2Applied() override { return Strike(); }
    bool OnItem3Applied() override { return Strike(); }
    bool OnItem4Applied() override { return Strike(); }
    bool CanXMove() override { return isRemove_; }
    bool CanYMove() override { return isRemove_; }
    bool TrySelect() override { return isRemove_; }
    int PropCount() override { return ropeCount_; }
    int Component() const override { return 4; }
    bool MarkShown() const override { return !isRemove_; }
    std::string Label() const override { return std::to_string(showCount_); }

    // The ropes in value order; the view draws the uncut ones.
    const std::vector<Rope>& Ropes() const { return ropes_; }
    int RopeCount() const { return ropeCount_; }
    bool IsRemove() const { return isRemove_; }

  private:
    bool Strike();
    bool HasRope(GameColor color) const;
    // Cuts the next rope of a colour (the first colour still tied when NONE).
    void Cut(GameColor color);
    std::vector<Rope> ropes_;
    std::vector<GameColor> colors_;  // in the order they first occur
    int ropeCount_ = 0;
    int showCount_ = 0;
    bool isRemove_ = false;
};

#pragma once
// Ropes of colours: the box cannot be picked up or moved until every rope is
// cut, each by scissors of its colour (from a box leaving, banked scissors at
// unlock) or by an item strike, which cuts the first colour's next rope.
#include "game/model/BoxTies.h"

class BoxRope : public BoxPropOf<BoxRope, BoxTies> {
  public:
    struct Rope {
        GameColor color;
        bool cut = false;
    };

    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnUnlock() override;
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) override;
    int Component() const override { return 4; }

    // The ropes in value order; the view draws the uncut ones.
    const std::vector<Rope>& Ropes() const { return ropes_; }
    int RopeCount() const { return tieCount_; }

  private:
    void UntieStruck() override { Cut(GameColor::NONE); }
    bool HasRope(GameColor color) const;
    // Cuts the next rope of a colour (the first colour still tied when NONE).
    void Cut(GameColor color);
    std::vector<Rope> ropes_;
    std::vector<GameColor> colors_;  // in the order they first occur
};

#pragma once
// A counting bomb: every box that leaves through a door counts it down; at
// zero the level fails. The first item strike, or the box leaving, defuses
// it; a revive after its own failure gives it two more exits.
#include "game/model/IBoxProp.h"

class BoxBomb2 : public BoxPropOf<BoxBomb2> {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) override;
    bool OnItem2Applied() override { return Defuse(); }
    bool OnItem3Applied() override { return Defuse(); }
    bool OnItem4Applied() override { return Defuse(); }
    void OnBoxExit(bool) override;
    void OnGameRevive(GameFailType type) override;
    int Component() const override { return 27; }
    bool MarkShown() const override { return !isRemove_ && !exploded_; }
    std::string Label() const override { return std::to_string(count_); }

    int Count() const { return count_; }
    bool IsRemove() const { return isRemove_; }

  private:
    bool Defuse();
    int count_ = 0;
    bool isRemove_ = false;
    bool exploded_ = false;
};

#pragma once
// Crates. A static crate covers cells and hides the boxes under it until
// enough boxes have really left; a movable crate is a box of kind MoveWood
// whose component swallows the boxes under it.
#include <vector>

#include "game/model/IBoxProp.h"
#include "game/model/LevelConfig.h"

class BoardBox;
class BoardCopy;
class BoardGame;
class DravelinGameData;

class BoardWood {
  public:
    BoardWood(BoardGame& game, const LevelWoodConfig& config, int index, Vec2i pos);
    // The same crate on a copied board.
    BoardWood(const BoardWood& other, const BoardCopy& copy);

    int Index() const { return index_; }
    int ID() const { return id_; }
    Vec2i Pos;
    const std::vector<Vec2i>& Offset() const { return offsets_; }
    int Count() const { return count_; }
    bool IsRemoved() const { return isRemove_; }
    const std::vector<BoardBox*>& HeldBoxes() const { return boxes_; }

    // Marks the covered cells as blocked and takes in the boxes standing there.
    void Cover(DravelinGameData& data);
    void SetBox(BoardBox& box);
    // box is null for a hammer strike, which counts as one real exit.
    void OnOtherBoxExit(BoardBox* box, bool isRealExit);

  private:
    void Break();
    BoardGame* game_;
    int id_;
    int index_;
    std::vector<Vec2i> offsets_;
    std::vector<Vec2i> freed_;  // covered cells that were free before the crate
    std::vector<BoardBox*> boxes_;
    int count_;
    bool isRemove_ = false;
};

class BoxMoveWood : public BoxPropOf<BoxMoveWood> {
  public:
    void Init(BoardBox& box, const std::vector<int>& propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) override;
    bool CanItem2Applied() override { return false; }
    bool CanItem4Applied() override { return false; }
    bool OnItem2Applied() override { return Strike(); }
    bool OnItem3Applied() override { return Strike(); }
    bool OnItem4Applied() override { return Strike(); }
    int PropCount() override { return count_; }
    int Component() const override { return 30; }
    bool MarkShown() const override { return !isRemove_; }
    std::string Label() const override { return std::to_string(count_); }

    int Count() const { return count_; }
    bool IsRemoved() const { return isRemove_; }
    const std::vector<BoardBox*>& HeldBoxes() const { return boxes_; }
    void Rebind(const BoardCopy& copy) override;

  private:
    bool Strike();
    void CountDown();
    std::vector<BoardBox*> boxes_;
    std::vector<Vec2i> offsetPos_;
    int count_ = 0;
    bool isRemove_ = false;
};

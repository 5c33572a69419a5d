/*
 * Joins pairs of boxes, named by board index, behind one interface that hears of exits and says
 * whether the link is gone. BoxLink needs just the indexes. BoxLink2 also works through two
 * BoxLink2Item props, which keep their boxes from leaving and pass strikes back to the link. On a
 * copied board Clone comes first and Rebind second, since items and link point at each other.
 */
#pragma once
// Links between two neighbouring boxes. A plain link breaks when either box
// leaves; a counted link holds both boxes until enough exits or strikes.
#include <memory>

#include "game/model/IBoxProp.h"
#include "game/model/LevelConfig.h"

class BoardGame;
class BoxLink2;

class IBoxLink {
  public:
    virtual ~IBoxLink() = default;
    virtual int BoxIndex1() const = 0;
    virtual int BoxIndex2() const = 0;
    virtual void Init(int boxIndex1, int boxIndex2, const LevelLinkConfig& linkConfig) = 0;
    virtual void OnBoxExit(int boxIndex, bool realExit) = 0;
    virtual bool IsRemoved() const = 0;
    virtual int Template() const = 0;  // "BoxProp{n}"
    const LevelLinkConfig& Config() const { return config_; }
    // A copy on a copied board; Rebind points it at the copy's boxes.
    virtual std::unique_ptr<IBoxLink> Clone(BoardGame& game) const = 0;
    // Empty by default, which suits BoxLink: it finds its boxes by index, and Clone has already
    // set the game.
    virtual void Rebind(const BoardCopy& /*copy*/) {}

  protected:
    LevelLinkConfig config_;
};

class BoxLink : public IBoxLink {
  public:
    explicit BoxLink(BoardGame& game) : game_(&game) {}
    int BoxIndex1() const override { return i1_; }
    int BoxIndex2() const override { return i2_; }
    void Init(int boxIndex1, int boxIndex2, const LevelLinkConfig& linkConfig) override;
    void OnBoxExit(int boxIndex, bool realExit) override;
    bool IsRemoved() const override { return isRemove_; }
    int Template() const override { return 8; }
    std::unique_ptr<IBoxLink> Clone(BoardGame& game) const override;

  private:
    BoardGame* game_;
    // -1 stands for no box, before Init and after the link breaks.
    int i1_ = -1, i2_ = -1;
    bool isRemove_ = false;
};

// One end of a counted link, owned by the box it sits in. The count lives in the link, so both
// ends report the same number.
class BoxLink2Item : public BoxPropOf<BoxLink2Item> {
  public:
    explicit BoxLink2Item(BoxLink2& link) : link_(&link) {}
    void Init(BoardBox& box, const std::vector<int>&) override { box_ = &box; }
    bool OnItem2Applied() override { return Strike(); }
    bool OnItem3Applied() override { return Strike(); }
    bool OnItem4Applied() override { return Strike(); }
    bool CanExit() override { return isRemove_; }
    int PropCount() override;
    // No kind in the table uses 0; the link creates this prop itself.
    int Component() const override { return 0; }
    void Remove() { isRemove_ = true; }
    void Rebind(const BoardCopy& copy) override;

  private:
    bool Strike();
    BoxLink2* link_;
    bool isRemove_ = false;
};

class BoxLink2 : public IBoxLink {
  public:
    explicit BoxLink2(BoardGame& game) : game_(&game) {}
    int BoxIndex1() const override { return i1_; }
    int BoxIndex2() const override { return i2_; }
    void Init(int boxIndex1, int boxIndex2, const LevelLinkConfig& linkConfig) override;
    void OnBoxExit(int boxIndex, bool realExit) override;
    bool IsRemoved() const override { return isRemove_; }
    int Template() const override { return 26; }
    std::unique_ptr<IBoxLink> Clone(BoardGame& game) const override;
    void Rebind(const BoardCopy& copy) override;
    void OnItemApplied();
    int Count() const { return count_; }

  private:
    void CountDown();
    BoardGame* game_;
    int i1_ = -1, i2_ = -1;
    // Not owned: set in Init, and aimed at the old board's items between Clone and Rebind.
    BoxLink2Item* item1_ = nullptr;
    BoxLink2Item* item2_ = nullptr;
    int count_ = 0;
    bool isRemove_ = false;
};

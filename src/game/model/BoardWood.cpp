/*
 * Implements two crates that lock and hide boxes, count down on real departures and release their
 * contents when the count runs out. BoardWood lies over fixed cells: its boxes stay on the grid
 * while the cells are marked as obstacles. BoxMoveWood belongs to a box, so it lifts its contents
 * off the grid and remembers their offsets from that box. BoardWood::Cover finds boxes through the
 * grid, so they must be placed before it runs.
 */
#include "game/model/BoardWood.h"

#include <algorithm>

#include "game/model/BoardCopy.h"
#include "game/model/BoardGame.h"

BoardWood::BoardWood(BoardGame& game, const LevelWoodConfig& config, int index, Vec2i pos)
    : Pos(pos), game_(&game), id_(config.id), index_(index), count_(config.unlockCount) {
    // An id without a shape leaves offsets_ empty; the crate then covers no cells but still counts
    // down.
    if (const BoxShape* shape = ShapeCatalog::Get().Find(config.id))
        for (const BoxOffset& o : shape->cells) offsets_.push_back(o.pos);
}

BoardWood::BoardWood(const BoardWood& other, const BoardCopy& copy)
    : Pos(other.Pos),
      game_(&copy.Game()),
      id_(other.id_),
      index_(other.index_),
      offsets_(other.offsets_),
      freed_(other.freed_),
      count_(other.count_),
      isRemove_(other.isRemove_) {
    // The source's pointers belong to the other board, so each is exchanged for its counterpart in
    // the copy.
    for (const BoardBox* b : other.boxes_) boxes_.push_back(copy.Box(b));
}

void BoxMoveWood::Rebind(const BoardCopy& copy) {
    for (BoardBox*& b : boxes_) b = copy.Box(b);
}

void BoardWood::Cover(DravelinGameData& data) {
    for (Vec2i o : offsets_) {
        Vec2i cell = Pos + o;
        if (!data.CheckNode(cell)) continue;
        MapNode& n = data.Node(cell);
        // Has to be tested before the flag is set below. Of four cells with one already blocked,
        // three enter freed_, and Break reopens only those.
        if (!n.Obstacle) freed_.push_back(cell);
        n.Obstacle = true;
        n.WoodIndex = index_;
        if (n.BoxIndex >= 0) SetBox(*data.Boxes[n.BoxIndex]);
    }
}

void BoardWood::SetBox(BoardBox& box) {
    // A box spanning several covered cells arrives once per cell; this keeps its Lock matched by
    // the single UnLock in Break.
    if (std::find(boxes_.begin(), boxes_.end(), &box) != boxes_.end()) return;
    boxes_.push_back(&box);
    box.Lock();
    box.Visible = false;
    game_->View().OnBoxVisible(box, false);
}

void BoardWood::OnOtherBoxExit(BoardBox*, bool isRealExit) {
    if (isRemove_ || !isRealExit) return;
    // With a count of 2, the first real departure leaves 1 and only updates the view; the second
    // opens the crate. A count of 0 opens at the first.
    if (--count_ <= 0) isRemove_ = true;
    if (isRemove_)
        Break();
    else
        game_->View().OnWoodChanged(*this);
}

void BoardWood::Break() {
    game_->View().OnWoodChanged(*this);
    DravelinGameData& data = game_->Data();
    for (BoardBox* b : boxes_) {
        b->Visible = true;
        game_->View().OnBoxVisible(*b, true);
        b->UnLock();
    }
    for (Vec2i o : offsets_)
        if (data.CheckNode(Pos + o)) data.Node(Pos + o).WoodIndex = -1;
    // A missing cell under the crate stays missing.
    for (Vec2i cell : freed_) data.Node(cell).Obstacle = false;
}

void BoxMoveWood::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    // Without a value the count is 0, so the first CountDown opens the crate.
    count_ = propValue.empty() ? 0 : propValue[0];
    DravelinGameData& data = box.Game().Data();
    // The crate is not on the board yet: whatever stands in its cells goes inside.
    for (Vec2i o : box.Offsets()) {
        BoardBox* under = data.BoxAt(box.Pos + o);
        if (!under || std::find(boxes_.begin(), boxes_.end(), under) != boxes_.end()) continue;
        // Stored relative to the crate: a box at (5, 4) under a crate at (4, 4) keeps (1, 0).
        offsetPos_.push_back(under->Pos - box.Pos);
        boxes_.push_back(under);
        under->Lock();
        under->Visible = false;
        box.Game().View().OnBoxVisible(*under, false);
        data.OnBoxUp(under->Index());
    }
}

void BoxMoveWood::OnOtherBoxExit(BoardBox&, bool realExit, bool) {
    if (!isRemove_ && realExit) CountDown();
}

bool BoxMoveWood::Strike() {
    // True means the crate was already open before this call; the strike that opens it still
    // returns false.
    if (isRemove_) return true;
    CountDown();
    return false;
}

void BoxMoveWood::CountDown() {
    BoardGame& game = box_->Game();
    if (--count_ > 0) {
        game.View().OnBoxChanged(*box_);
        return;
    }
    // Set before OnBoxExit, so a departure or strike arriving during that call can't count down
    // again.
    isRemove_ = true;
    game.OnBoxExit(*box_, {false, false, false});
    DravelinGameData& data = game.Data();
    // The crate gives up its cells before its contents come down into them.
    data.OnBoxUp(box_->Index());
    for (size_t i = 0; i < boxes_.size(); ++i) {
        BoardBox& b = *boxes_[i];
        // Uses where the crate stands now: offset (1, 0) with the crate at (7, 2) puts the box at
        // (8, 2).
        b.Pos = box_->Pos + offsetPos_[i];
        b.Position = CellCentre(b.Pos);
        b.Visible = true;
        game.View().OnBoxVisible(b, true);
        b.UnLock();
        data.OnBoxDown(b.Index(), b.Pos, b.Offsets());
        game.View().OnBoxPlaced(b);
    }
}

/*
 * Breaks links between two boxes. BoxLink goes at the first exit of either box, while BoxLink2
 * puts an item into each box and takes exits and strikes off one shared count_; at zero it frees
 * both items and then tells the game.
 */
#include "game/model/BoxLinks.h"

#include "game/model/BoardCopy.h"
#include "game/model/BoardGame.h"

void BoxLink::Init(int boxIndex1, int boxIndex2, const LevelLinkConfig& linkConfig) {
    i1_ = boxIndex1;
    i2_ = boxIndex2;
    config_ = linkConfig;
}

void BoxLink::OnBoxExit(int boxIndex, bool) {
    if (isRemove_ || (boxIndex != i1_ && boxIndex != i2_)) return;
    i1_ = i2_ = -1;
    isRemove_ = true;
    game_->OnLinkRemove(*this);
}

void BoxLink2::Init(int boxIndex1, int boxIndex2, const LevelLinkConfig& linkConfig) {
    i1_ = boxIndex1;
    i2_ = boxIndex2;
    config_ = linkConfig;
    count_ = linkConfig.unlockCount;
    auto give = [&](int index) {
        auto item = std::make_unique<BoxLink2Item>(*this);
        BoxLink2Item* raw = item.get();
        // The box takes ownership; the link keeps only the raw pointer, to release the item later.
        game_->Data().Boxes[index]->SetProp(std::move(item), {});
        return raw;
    };
    item1_ = give(i1_);
    item2_ = give(i2_);
}

void BoxLink2::OnBoxExit(int, bool realExit) {
    if (realExit && !isRemove_) CountDown();
}

void BoxLink2::OnItemApplied() {
    if (!isRemove_) CountDown();
}

void BoxLink2::CountDown() {
    // With count_ at 3, two calls only refresh the view and the third removes the link.
    if (--count_ > 0) {
        game_->View().OnLinkChanged(*this);
        return;
    }
    isRemove_ = true;
    item1_->Remove();
    item2_->Remove();
    game_->OnLinkRemove(*this);
}

int BoxLink2Item::PropCount() {
    return link_->Count();
}

bool BoxLink2Item::Strike() {
    if (isRemove_) return true;
    if (link_->IsRemoved()) return false;
    link_->OnItemApplied();
    return false;
}

std::unique_ptr<IBoxLink> BoxLink::Clone(BoardGame& game) const {
    auto copy = std::make_unique<BoxLink>(*this);
    copy->game_ = &game;
    return copy;
}

std::unique_ptr<IBoxLink> BoxLink2::Clone(BoardGame& game) const {
    // Copies the fields as they are, so item1_ and item2_ still point into the old board until
    // Rebind runs.
    auto copy = std::make_unique<BoxLink2>(*this);
    copy->game_ = &game;
    return copy;
}

void BoxLink2::Rebind(const BoardCopy& copy) {
    item1_ = copy.Prop(item1_);
    item2_ = copy.Prop(item2_);
}

void BoxLink2Item::Rebind(const BoardCopy& copy) {
    link_ = copy.Link(link_);
}

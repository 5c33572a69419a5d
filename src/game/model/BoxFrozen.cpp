#include "game/model/BoxFrozen.h"

#include "game/model/BoardGame.h"

void BoxFrozen::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    frozenCount_ = propValue.empty() ? 0 : propValue[0];
    isRemove_ = false;
}

void BoxFrozen::OnOtherBoxExit(BoardBox&, bool realExit, bool) {
    if (!isRemove_ && realExit) CountDown();
}

bool BoxFrozen::Strike() {
    if (isRemove_) return true;
    CountDown();
    return false;
}

void BoxFrozen::CountDown() {
    if (--frozenCount_ <= 0) isRemove_ = true;
    IBoardView& view = box_->Game().View();
    view.OnBoxChanged(*box_);
    view.OnBoxEffect(*box_, isRemove_ ? BoxEffect::IceBroken : BoxEffect::Flash);
}

bool BoxFrozen::TrySelect() {
    if (isRemove_) return true;
    box_->Shake();
    return false;
}

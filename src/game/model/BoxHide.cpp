/*
 * Runs a counter down on real departures and strikes; the step that reaches zero sets isRemove_
 * and shows Revealed instead of Flash.
 */
#include "game/model/BoxHide.h"

#include "game/model/BoardGame.h"

void BoxHide::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    count_ = propValue.empty() ? 0 : propValue[0];
    isRemove_ = false;
}

void BoxHide::OnOtherBoxExit(BoardBox&, bool realExit, bool) {
    if (!isRemove_ && realExit) CountDown();
}

bool BoxHide::Strike() {
    if (isRemove_) return true;
    CountDown();
    return false;
}

void BoxHide::CountDown() {
    if (--count_ <= 0) isRemove_ = true;
    IBoardView& view = box_->Game().View();
    view.OnBoxChanged(*box_);
    view.OnBoxEffect(*box_, isRemove_ ? BoxEffect::Revealed : BoxEffect::Flash);
}

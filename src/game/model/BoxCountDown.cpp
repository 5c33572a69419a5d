/*
 * Takes one off a counter for each real departure or strike, until it is used up and ignores both.
 */
#include "game/model/BoxCountDown.h"

#include "game/model/BoardGame.h"

void BoxCountDown::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    count_ = propValue.empty() ? 0 : propValue[0];
    isRemove_ = false;
}

void BoxCountDown::OnOtherBoxExit(BoardBox&, bool realExit, bool) {
    if (!isRemove_ && realExit) CountDown();
}

bool BoxCountDown::Strike() {
    if (isRemove_) return true;
    CountDown();
    return false;
}

void BoxCountDown::CountDown() {
    // From 2, the first call leaves 1 and flashes, the second reaches 0 and shows removed_. A
    // missing value starts at 0, so one call removes it.
    if (--count_ <= 0) isRemove_ = true;
    IBoardView& view = box_->Game().View();
    view.OnBoxChanged(*box_);
    view.OnBoxEffect(*box_, isRemove_ ? removed_ : BoxEffect::Flash);
}

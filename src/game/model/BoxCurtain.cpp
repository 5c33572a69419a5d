/*
 * Toggles a curtain's lock at real departures of other boxes until a strike or the box's own exit
 * removes it.
 */
#include "game/model/BoxCurtain.h"

#include "game/model/BoardGame.h"

void BoxCurtain::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    isRemove_ = false;
    // A missing value counts as 0 and starts the curtain closed; anything else starts it open.
    isLock_ = propValue.empty() || propValue[0] == 0;
}

void BoxCurtain::OnOtherBoxExit(BoardBox&, bool realExit, bool) {
    if (!isRemove_ && realExit) Flip();
}

void BoxCurtain::Flip() {
    isLock_ = !isLock_;
    box_->Game().View().OnBoxChanged(*box_);
}

bool BoxCurtain::Strike() {
    if (isRemove_) return true;
    // isLock_ may stay true, as CanExit and MarkShown also look at isRemove_.
    isRemove_ = true;
    box_->Game().View().OnBoxChanged(*box_);
    return false;
}

void BoxCurtain::OnGameRevive(GameFailType type) {
    if (type == GameFailType::Curtain && !isRemove_) Flip();
}

/*
 * Keeps the two tie counts in step: a strike lowers tieCount_ at once, and ShowUntied later lowers
 * showCount_, which alone decides when the box is free.
 */
#include "game/model/BoxTies.h"

#include "game/model/BoardGame.h"

void BoxTies::Tie(int count) {
    tieCount_ = showCount_ = count;
    isRemove_ = false;
}

void BoxTies::ShowUntied(BoxEffect effect, BoxEffect freed) {
    --showCount_;
    if (showCount_ <= 0) isRemove_ = true;
    IBoardView& view = box_->Game().View();
    view.OnBoxChanged(*box_);
    view.OnBoxEffect(*box_, isRemove_ ? freed : effect);
}

// True means the box was already free before the strike; the strike that undoes the last tie still
// returns false.
bool BoxTies::Strike() {
    if (isRemove_) return true;
    --tieCount_;
    UntieStruck();
    return false;
}

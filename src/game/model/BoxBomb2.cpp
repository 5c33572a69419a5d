/*
 * Counts real exits of other boxes down and fails the level at zero, unless a strike or the box's
 * own exit has set isRemove_ first.
 */
#include "game/model/BoxBomb2.h"

#include "game/model/BoardGame.h"

void BoxBomb2::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    count_ = propValue.empty() ? 0 : propValue[0];
    isRemove_ = false;
}

void BoxBomb2::OnOtherBoxExit(BoardBox&, bool realExit, bool isExit) {
    if (isRemove_ || !realExit || !isExit) return;
    --count_;
    BoardGame& game = box_->Game();
    game.View().OnBoxEffect(*box_, BoxEffect::Flash);
    // Marked before the redraw so MarkShown is already false there; Boom comes last, once the view
    // is up to date.
    if (count_ <= 0) exploded_ = true;
    game.View().OnBoxChanged(*box_);
    if (count_ <= 0) game.Boom(GameFailType::Boom2);
}

bool BoxBomb2::Defuse() {
    if (isRemove_) return true;
    isRemove_ = true;
    box_->Game().View().OnBoxChanged(*box_);
    box_->Game().View().OnBoxEffect(*box_, BoxEffect::Defused);
    return false;
}

void BoxBomb2::OnBoxExit(bool) {
    isRemove_ = true;
    box_->Game().View().OnBoxChanged(*box_);
}

void BoxBomb2::OnGameRevive(GameFailType type) {
    if (type != GameFailType::Boom2 || isRemove_) return;
    exploded_ = false;
    // Added to what is left: a bomb that failed at 0 restarts at 2.
    count_ += 2;
    box_->Game().View().OnBoxChanged(*box_);
}

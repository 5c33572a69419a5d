/*
 * Runs a bomb's clock down frame by frame while the game allows it, and fails the level when it
 * reaches zero. Strikes and the box's own exit set isRemove_, after which frames and revives leave
 * the bomb alone.
 */
#include "game/model/BoxBomb.h"

#include "game/model/BoardGame.h"

void BoxBomb::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    timer_ = static_cast<float>(propValue.empty() ? 0 : propValue[0]);
    isRemove_ = false;
}

void BoxBomb::OnFrame(float dt) {
    BoardGame& game = box_->Game();
    if (isRemove_ || !game.CanCountdown()) return;
    int shownBefore = static_cast<int>(timer_);
    bool redBefore = red_;
    red_ = timer_ < 10;
    timer_ -= dt;
    // The view is told only when the whole second or a warning state changes: 12.0 to 11.98 turns
    // the label from 12 to 11, while 11.98 to 11.96 changes nothing.
    bool changed = static_cast<int>(timer_) != shownBefore || red_ != redBefore;
    if (timer_ < 10 && !pulsing_) {
        pulsing_ = true;
        changed = true;
    }
    if (timer_ <= 0) {
        pulsing_ = false;
        exploded_ = true;
        game.View().OnBoxChanged(*box_);
        game.Boom(GameFailType::Boom);
        return;
    }
    if (changed) game.View().OnBoxChanged(*box_);
}

bool BoxBomb::Defuse() {
    if (isRemove_) return true;
    isRemove_ = true;
    box_->Game().View().OnBoxChanged(*box_);
    box_->Game().View().OnBoxEffect(*box_, BoxEffect::Defused);
    return false;
}

void BoxBomb::OnBoxExit(bool) {
    isRemove_ = true;
    box_->Game().View().OnBoxChanged(*box_);
}

void BoxBomb::OnGameRevive(GameFailType) {
    if (isRemove_) return;
    exploded_ = false;
    timer_ = 21;
    box_->Game().View().OnBoxChanged(*box_);
}

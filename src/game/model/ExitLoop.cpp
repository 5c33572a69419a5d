/*
 * Swaps the door's Config.color between two colours on a real departure or a loop-door revival.
 * CanExit reads that same field, so the next box is judged by the new colour at once, while
 * ChangeColor waits for the exit animation to end.
 */
#include "game/model/ExitLoop.h"

#include "game/model/BoardGame.h"

void ExitLoop::Init(BoardExit& exit, int propValue) {
    exit_ = &exit;
    color1_ = exit.Config.color;
    color2_ = static_cast<GameColor>(propValue);
    exit.HideEdge();
}

void ExitLoop::OnOtherBoxExit(BoardBox&, bool isRealExit, bool) {
    if (isRealExit) Change();
}

void ExitLoop::OnBoxExitAnimeEnd() {
    exit_->ChangeColor(exit_->Config.color);
}

bool ExitLoop::CanExit(BoardBox& box) {
    return box.Color() == exit_->Config.color;
}

void ExitLoop::OnGameRevive(GameFailType type) {
    if (type == GameFailType::LoopDoor) Change();
}

void ExitLoop::Change() {
    // A colour other than color1_ leads back to color1_, so two changes restore the starting
    // colour.
    exit_->Config.color = exit_->Config.color == color1_ ? color2_ : color1_;
    ++flips_;
    exit_->Game().View().OnExitChanged(*exit_);
}

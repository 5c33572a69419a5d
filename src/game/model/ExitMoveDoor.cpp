/*
 * Moves a lid from door to door by handing the prop object itself over, so its direction setting
 * travels with it. Departures and revivals merely queue the move; the target is chosen when the
 * delayed callback runs.
 */
#include "game/model/ExitMoveDoor.h"

#include "game/model/BoardGame.h"

void ExitMoveDoor::Init(BoardExit& exit, int propValue) {
    exit_ = &exit;
    clockwise_ = propValue == 1;
    exit.Game().View().OnExitChanged(exit);
}

void ExitMoveDoor::OnOtherBoxExit(BoardBox&, bool isRealExit, bool) {
    if (isRealExit) Move();
}

void ExitMoveDoor::OnGameRevive(GameFailType type) {
    if (type == GameFailType::MoveDoor) Move();
}

BoardExit* ExitMoveDoor::GetNextExit() const {
    int n = static_cast<int>(exit_->Game().Data().Exits.size());
    for (int k = 1; k <= n; ++k) {
        BoardExit* next = &exit_->Neighbour(clockwise_, k);
        // The lid's own door is occupied too, so when no other door is free the search falls
        // through and the lid stays put.
        if (!next->HasProp()) return next;
    }
    return exit_;
}

void ExitMoveDoor::Move() {
    // One frame later, so every door has heard the departure before the lid
    // lands on another one.
    exit_->Game().DelayOneFrame([this] {
        // Read inside the callback, so a second queued move starts from where the first one ended.
        BoardExit* from = exit_;
        BoardExit* next = GetNextExit();
        if (next != from) next->SetProp(from->RemoveProp());
        exit_ = next;
        from->Game().View().OnExitPropMoved(*this, *from, *next);
    });
}

/*
 * Walks a one-cell barrier along a door and on to the neighbouring one. exitIndex_ counts steps
 * since the barrier arrived, and GetObsIndex turns that into a cell of the door according to the
 * walking direction. Moves run a frame late, and a revival skips the remaining cells.
 */
#include "game/model/ExitMoveDoor2.h"

#include "game/model/BoardGame.h"

void ExitMoveDoor2::Init(BoardExit& exit, int propValue) {
    exit_ = &exit;
    clockwise_ = propValue == 1;
}

void ExitMoveDoor2::SetIndex(int index) {
    exitIndex_ = index;
    exit_->Game().View().OnExitChanged(*exit_);
}

bool ExitMoveDoor2::IsForward() const {
    LevelDirection d = exit_->Config.direction;
    bool upOrLeft = d == LevelDirection::Up || d == LevelDirection::Left;
    // Depends on the current door's side, so the same barrier can walk forward on one door and
    // backward on the next.
    return upOrLeft ? clockwise_ : !clockwise_;
}

int ExitMoveDoor2::GetObsIndex() const {
    // Walking backward on a door of width 4, step 1 blocks cell 2.
    return IsForward() ? exitIndex_ : exit_->Config.width - 1 - exitIndex_;
}

void ExitMoveDoor2::OnOtherBoxExit(BoardBox&, bool isRealExit, bool) {
    if (isRealExit) Move(false);
}

void ExitMoveDoor2::OnGameRevive(GameFailType type) {
    if (type == GameFailType::MoveDoor2) Move(true);
}

BoardExit* ExitMoveDoor2::GetNextExit() const {
    return &exit_->Neighbour(clockwise_, 1);
}

void ExitMoveDoor2::Move(bool nextDoor) {
    exit_->Game().DelayOneFrame([this, nextDoor]() mutable {
        BoardExit* from = exit_;
        // On a width of 3 the steps are 0, 1, 2, and the third departure brings 3 and a jump. A
        // revival leaves the index alone here, as it is reset below.
        if (!nextDoor) nextDoor = ++exitIndex_ >= from->Config.width;
        if (nextDoor) {
            BoardExit* next = GetNextExit();
            // Passes itself because the door may hold other props, which must stay behind.
            if (next != from) next->SetProp(from->RemoveMoveDoorProp(this));
            exit_ = next;
            // Also runs when the neighbour is the same door, so the barrier starts over there.
            exitIndex_ = 0;
        }
        from->Game().View().OnExitPropMoved(*this, *from, *exit_);
    });
}

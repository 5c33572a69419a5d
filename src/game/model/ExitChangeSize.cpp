/*
 * Works out a wide and a narrow band once in Init and then switches between them. A real departure
 * flips the band at once, so CheckReturn judges the next box by the new one, while the count of
 * requested animations rises later, when the exit animation ends.
 */
#include "game/model/ExitChangeSize.h"

#include <cstdlib>

#include "game/model/BoardGame.h"

SizeBandValue SizeBandValue::Of(int v) {
    long long a = std::llabs(static_cast<long long>(v));  // INT_MIN has no int magnitude
    // For example, -13 starts wide with a narrow width of 3 at the far end, while 3 starts narrow
    // at the near end.
    return {v >= 0, static_cast<int>(a % 10), a >= 10 && a <= 19};
}

void ExitChangeSize::Init(BoardExit& exit, int propValue) {
    exit_ = &exit;
    SizeBandValue v = SizeBandValue::Of(propValue);
    isMinSize_ = v.startsNarrow;
    // The loader refuses a narrow width of 0 or not below the door's width.
    minSize_ = v.minSize;
    farEnd_ = v.farEnd;
    maxSize_ = exit.Config.width;
    exit.HideEdge();
    exit.GetExitDir(maxPos_, dir1_, dir2_, size_);
    // The far band ends where the wide one does: widths 4 and 1 shift its start by 3 cells along
    // dir1_.
    minPos_ = farEnd_ ? maxPos_ + dir1_ * (maxSize_ - minSize_) : maxPos_;
    ApplyState();
}

void ExitChangeSize::ApplyState() {
    startPos_ = isMinSize_ ? minPos_ : maxPos_;
    width_ = isMinSize_ ? minSize_ : maxSize_;
    exit_->Game().View().OnExitChanged(*exit_);
}

bool ExitChangeSize::CheckReturn(BoardBox& box) const {
    return BoardExit::PassesBand(exit_->Game().Data(), box, startPos_, dir1_, dir2_, width_, size_);
}

void ExitChangeSize::Flip() {
    isMinSize_ = !isMinSize_;
    ApplyState();
}

void ExitChangeSize::AskChange() {
    ++changes_;
    exit_->Game().View().OnExitChanged(*exit_);
}

void ExitChangeSize::OnOtherBoxExit(BoardBox&, bool isRealExit, bool) {
    if (isRealExit) Flip();
}

void ExitChangeSize::OnOtherBoxExitAnimeEnd(GameColor, bool) {
    AskChange();
}

void ExitChangeSize::OnGameRevive(GameFailType type) {
    if (type != GameFailType::SizeChange) return;
    // Revival forces the wide band instead of flipping, so it helps whichever state the door was
    // in.
    isMinSize_ = false;
    ApplyState();
    AskChange();
}

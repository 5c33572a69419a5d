/*
 * Ties the door's colour to its width by overriding ApplyState, so a flip made by the base class
 * swaps both together.
 */
#include "game/model/ExitChangeColorSize.h"

#include "game/model/BoardGame.h"

void ExitChangeColorSize::Init(BoardExit& exit, int propValue) {
    // The loader refuses fewer than two colours.
    color1_ = exit.Config.changeColors[0];
    color2_ = exit.Config.changeColors[1];
    // Must come after the colours are set: the base Init calls the virtual ApplyState, which reads
    // them.
    ExitChangeSize::Init(exit, propValue);
}

void ExitChangeColorSize::ApplyState() {
    exit_->Config.color = isMinSize_ ? color2_ : color1_;
    ExitChangeSize::ApplyState();
}

bool ExitChangeColorSize::CanExit(BoardBox& box) {
    return box.Color() == exit_->Config.color && CheckReturn(box);
}

void ExitChangeColorSize::OnGameRevive(GameFailType type) {
    if (type != GameFailType::SizeColorChange) return;
    // Goes to the opposite state, whereas the base class returns to the wide one on revival.
    Flip();
    AskChange();
}

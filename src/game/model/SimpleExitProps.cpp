/*
 * Doors that react as boxes leave the board. The automatic and chained doors change what CanExit
 * reads at the departure itself, while a separately kept shown state catches up later, through
 * ShowStep or KeyShown. The iced door has one count for both, so its view is told at once.
 */
#include "game/model/SimpleExitProps.h"

#include "game/model/BoardGame.h"

void ExitStar::Init(BoardExit& exit, int) {
    exit.ShowStar();
}

void ExitAutomatic::Init(BoardExit& exit, int propValue) {
    exit_ = &exit;
    isOpen_ = showIsOpen_ = propValue == 1;
    if (star_) exit.ShowStar();
    exit.Game().View().OnExitChanged(exit);
}

void ExitAutomatic::OnOtherBoxExit(BoardBox&, bool isRealExit, bool) {
    if (!isRealExit) return;
    isOpen_ = !isOpen_;
    ++showCount_;
}

void ExitAutomatic::ShowStep() {
    if (showCount_ <= 0) return;
    --showCount_;
    showIsOpen_ = !showIsOpen_;
    exit_->Game().View().OnExitChanged(*exit_);
}

void ExitAutomatic::OnOtherBoxExitAnimeEnd(GameColor, bool) {
    ShowStep();
}

// Drops the flips not yet shown and makes the real state follow the shown one: really open but
// still shown shut ends shut.
void ExitAutomatic::OnItem4End(GameColor) {
    showCount_ = 0;
    isOpen_ = showIsOpen_;
    exit_->Game().View().OnExitChanged(*exit_);
}

// Queues its own flip and shows one step right away, as no leaving animation will do it.
void ExitAutomatic::OnGameRevive(GameFailType type) {
    if (type != GameFailType::Automatic) return;
    isOpen_ = !isOpen_;
    ++showCount_;
    ShowStep();
}

void ExitFrozen::Init(BoardExit& exit, int propValue) {
    exit_ = &exit;
    if (star_) exit.ShowStar();
    frozenCount_ = propValue;
    isRemove_ = false;
    exit.Game().View().OnExitChanged(exit);
}

void ExitFrozen::OnOtherBoxExit(BoardBox&, bool isRealExit, bool) {
    if (!isRealExit || isRemove_) return;
    if (--frozenCount_ <= 0) isRemove_ = true;
    exit_->Game().View().OnExitChanged(*exit_);
}

void ExitChain::Init(BoardExit& exit, int propValue) {
    exit_ = &exit;
    chainCount_ = showCount_ = propValue;
    exit.Game().View().OnExitChanged(exit);
}

// The count drops only once a holder agrees to give its key; with chainCount_ at 2, the second
// such box opens the door, even before KeyShown has run.
void ExitChain::OnOtherBoxExit(BoardBox& box, bool, bool) {
    if (isRemove_ || !IsKeyKind(box.Prop()) || chainCount_ <= 0 || !box.Visible) return;
    IKeyHolder* key = nullptr;
    for (auto& p : box.Props())
        if ((key = p->AsKey())) break;
    if (!key || !key->CanGetKey()) return;
    if (--chainCount_ <= 0) isRemove_ = true;
    key->GiveKey();
    exit_->Game().View().OnExitKeyTaken(*exit_, box);
}

void ExitChain::KeyShown() {
    --showCount_;
    if (showCount_ <= 0) isRemove_ = true;
    exit_->Game().View().OnExitChanged(*exit_);
}

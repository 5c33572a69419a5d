#include "game/model/ExitChangeColor.h"

#include "game/model/BoardGame.h"

void ExitChangeColor::Init(BoardExit& exit, int) {
    exit_ = &exit;
    // The loader refuses a list shorter than two.
    colors_ = exit.Config.changeColors;
    index_ = 0;
    nextIndex_ = 1;
    isLeft_ = true;
    exit.ChangeColor(colors_[index_]);
}

void ExitChangeColor::OnOtherBoxExit(BoardBox& box, bool isRealExit, bool isExit) {
    // A box gone by a strike changes the door now; one leaving through a door
    // changes it when its animation ends. Star boxes count only through a door.
    if (!isRealExit || isExit || box.Color() != Current() || IsStarKind(box.Prop())) return;
    Restart();
}

void ExitChangeColor::OnOtherBoxExitAnimeEnd(GameColor color, bool isExit) {
    if (isExit && color == Current()) Restart();
}

void ExitChangeColor::OnItem4End(GameColor color) {
    if (color == Current()) Restart();
}

int ExitChangeColor::GetNextIndex(int now) const {
    std::set<GameColor> onBoard = exit_->Game().Data().GetSceneBoxesColor(false);
    int n = static_cast<int>(colors_.size());
    for (int k = 1; k < n; ++k) {
        int i = (now + k) % n;
        if (onBoard.count(colors_[i])) return i;
    }
    return now;
}

void ExitChangeColor::Restart() {
    index_ = GetNextIndex(index_);
    nextIndex_ = GetNextIndex(index_);
    isLeft_ = !isLeft_;
    ++changes_;
    // Only boxes of the new colour may leave from now on; the door's own look
    // follows when the sweep has crossed it.
    exit_->Config.color = colors_[index_];
    exit_->Game().View().OnExitChanged(*exit_);
}

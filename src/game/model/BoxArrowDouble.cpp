/*
 * Puts a plain box of the inner colour where the outer one stood, under the same id, once the
 * outer box really leaves; other exits only hide the mark.
 */
#include "game/model/BoxArrowDouble.h"

#include "game/model/BoardGame.h"

void BoxArrowDouble::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    color_ = propValue.empty() ? GameColor::NONE : static_cast<GameColor>(propValue[0]);
}

void BoxArrowDouble::OnBoxExit(bool isRealExit) {
    shown_ = false;
    if (!isRealExit) return;
    LevelBoxConfig inner;
    inner.id = box_->ID();
    inner.color = color_;
    inner.pos = box_->Pos;
    box_->Game().CreateBox(inner, box_->Pos);
}

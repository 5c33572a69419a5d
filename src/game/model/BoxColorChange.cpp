/*
 * Keeps two colours and flips between them through isColor1_, which both CurrentColor and
 * OtherColor read. While isItem4_ is set, departures do not swap; OnItem4Exit makes up for them
 * with at most one swap. When the box really leaves, OtherColor goes to a new plain box in its
 * place.
 */
#include "game/model/BoxColorChange.h"

#include "game/model/BoardGame.h"

void BoxColorChange::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    color1_ = box.Color();
    color2_ = propValue.empty() ? GameColor::NONE : static_cast<GameColor>(propValue[0]);
    isRemove_ = false;
    isColor1_ = true;
}

void BoxColorChange::OnOtherBoxExit(BoardBox&, bool realExit, bool) {
    if (!isRemove_ && realExit && !isItem4_) Swap();
}

void BoxColorChange::OnItem4Exit(bool isExit) {
    isItem4_ = false;
    if (isExit) Swap();
}

void BoxColorChange::Swap() {
    isColor1_ = !isColor1_;
    // A box that has left keeps the colour it left with.
    if (!box_->IsExit()) {
        box_->ChangeColor(CurrentColor());
        // The stored value must stay the colour not showing: a box of colour 1 with value 2
        // becomes colour 2 with value 1.
        std::vector<int> other{static_cast<int>(OtherColor())};
        box_->ChangePieceProp(LevelBoxProp::ColorChange, other);
        box_->SetPropValue(other);
    }
    box_->Game().View().OnBoxChanged(*box_);
    box_->Game().View().OnBoxEffect(*box_, BoxEffect::Swapped);
}

void BoxColorChange::OnBoxExit(bool isRealExit) {
    isRemove_ = true;
    box_->Game().View().OnBoxChanged(*box_);
    if (!isRealExit) return;
    LevelBoxConfig plain;
    plain.id = box_->ID();
    plain.color = OtherColor();
    plain.pos = box_->Pos;
    box_->Game().CreateBox(plain, box_->Pos);
}

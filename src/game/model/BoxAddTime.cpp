/*
 * Gives a box's bonus seconds once. Strikes and the box's exit all end in Take, where isRemove_
 * lets only the first caller through.
 */
#include "game/model/BoxAddTime.h"

#include "game/model/BoardGame.h"

void BoxAddTime::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    isRemove_ = false;
    time_ = propValue.empty() ? 0 : propValue[0];
}

bool BoxAddTime::Take() {
    if (isRemove_) return true;
    // Set before the view is told, so MarkShown already answers false there.
    isRemove_ = true;
    box_->Game().View().OnBoxChanged(*box_);
    box_->Game().AddTimeAnim(time_, box_, true);
    return false;
}

std::string BoxAddTime::Label() const {
    // Written out: GCC 12 at -O3 warns falsely on "+" + std::string.
    std::string text(1, '+');
    text += std::to_string(time_);
    return text;
}

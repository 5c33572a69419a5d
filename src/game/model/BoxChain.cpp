#include "game/model/BoxChain.h"

#include "game/model/BoardGame.h"

void BoxChain::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    chainCount_ = showCount_ = propValue.empty() ? 0 : propValue[0];
    isRemove_ = false;
}

void BoxChain::DropLink(BoxEffect effect) {
    --showCount_;
    if (showCount_ <= 0) isRemove_ = true;
    IBoardView& view = box_->Game().View();
    view.OnBoxChanged(*box_);
    view.OnBoxEffect(*box_, isRemove_ ? BoxEffect::ChainOpened : effect);
}

void BoxChain::OnOtherBoxExit(BoardBox& box, bool, bool) {
    if (isRemove_ || !IsKeyKind(box.Prop()) || chainCount_ <= 0 || !box.Visible) return;
    IKeyHolder* key = nullptr;
    for (auto& p : box.Props())
        if ((key = p->AsKey())) break;
    if (!key || !key->CanGetKey()) return;
    --chainCount_;
    key->GiveKey();
    box_->Game().View().OnBoxKeyTaken(*box_, box);
    DropLink(BoxEffect::Flash);
}

void BoxChain::OnUnlock() {
    BoardGame& game = box_->Game();
    while (chainCount_ > 0 && game.CheckUndeservedKey()) {
        --chainCount_;
        DropLink(BoxEffect::Flash);
    }
}

bool BoxChain::Strike() {
    if (isRemove_) return true;
    --chainCount_;
    DropLink(BoxEffect::Flash);
    return false;
}

/*
 * Trades keys for chain links, one for one, whether the key comes with a departing box or from the
 * game at unlock.
 */
#include "game/model/BoxChain.h"

#include "game/model/BoardGame.h"

void BoxChain::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    Tie(propValue.empty() ? 0 : propValue[0]);
}

void BoxChain::OnOtherBoxExit(BoardBox& box, bool, bool) {
    if (IsRemove() || !IsKeyKind(box.Prop()) || tieCount_ <= 0 || !box.Visible) return;
    IKeyHolder* key = nullptr;
    for (auto& p : box.Props())
        if ((key = p->AsKey())) break;
    if (!key || !key->CanGetKey()) return;
    --tieCount_;
    // For a BoxKey this clears CanGetKey, so the same key cannot open a second link.
    key->GiveKey();
    box_->Game().View().OnBoxKeyTaken(*box_, box);
    DropLink();
}

void BoxChain::OnUnlock() {
    BoardGame& game = box_->Game();
    // tieCount_ is tested first so that no key is asked for once the links are gone.
    while (tieCount_ > 0 && game.CheckUndeservedKey()) {
        --tieCount_;
        DropLink();
    }
}

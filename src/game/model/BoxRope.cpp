/*
 * Holds a box's coloured ropes and cuts them one at a time. Leaving scissors, banked scissors and
 * item strikes all lower tieCount_ first and then call Cut, which marks one rope and has
 * ShowUntied lower the shown count and free the box at zero. A new way to cut must keep that
 * pairing, or the two counts drift apart.
 */
#include "game/model/BoxRope.h"

#include <algorithm>

#include "game/model/BoardGame.h"

void BoxRope::Init(BoardBox& box, const std::vector<int>& propValue) {
    box_ = &box;
    for (int v : propValue) {
        GameColor c = static_cast<GameColor>(v);
        ropes_.push_back({c});
        if (std::find(colors_.begin(), colors_.end(), c) == colors_.end()) colors_.push_back(c);
    }
    Tie(static_cast<int>(ropes_.size()));
}

bool BoxRope::HasRope(GameColor color) const {
    return std::any_of(ropes_.begin(), ropes_.end(),
                       [&](const Rope& r) { return !r.cut && r.color == color; });
}

void BoxRope::Cut(GameColor color) {
    // With values 3, 5, 3 the colours are 3, 5, so three strikes cut the first, third and second
    // rope: a colour is finished before the next begins.
    if (color == GameColor::NONE)
        for (GameColor c : colors_)
            if (HasRope(c)) {
                color = c;
                break;
            }
    for (Rope& r : ropes_)
        if (!r.cut && r.color == color) {
            r.cut = true;
            break;
        }
    ShowUntied(BoxEffect::RopeCut, BoxEffect::RopeCut);
}

void BoxRope::OnOtherBoxExit(BoardBox& box, bool, bool) {
    if (IsRemove() || !IsScissorsKind(box.Prop()) || tieCount_ <= 0 || !box.Visible) return;
    IKeyHolder* scissors = nullptr;
    for (auto& p : box.Props())
        if ((scissors = p->AsScissors())) break;
    // Scissors already given away are refused, so one pair cuts one rope even when several rope
    // boxes hear the same departure.
    if (!scissors || !HasRope(scissors->KeyColor()) || !scissors->CanGetKey()) return;
    --tieCount_;
    scissors->GiveKey();
    box_->Game().View().OnBoxKeyTaken(*box_, box);
    Cut(scissors->KeyColor());
}

void BoxRope::OnUnlock() {
    BoardGame& game = box_->Game();
    std::vector<GameColor> colors = colors_;
    // HasRope is tested first, so the game is not asked about a colour whose ropes are all cut.
    for (GameColor c : colors)
        while (HasRope(c) && game.CheckUndeservedScissor(c)) {
            --tieCount_;
            Cut(c);
        }
}

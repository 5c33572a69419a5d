#pragma once
// What the board tells whoever draws it. Every call is a notification after
// the model has changed; a view never changes the rules' outcome. All calls
// default to nothing, so tools and tests can ignore the view.
#include <vector>

#include "game/model/BoardTypes.h"

class BoardBox;
class BoardExit;
class BoardWood;
class IBoxLink;
class IExitProp;

enum class BoxEffect {
    Flash,        // a counter dropped
    IceBroken,    // the last ice layer cracked
    Revealed,     // a hidden box shows its colour
    ChainOpened,  // the last link of a chain fell
    RopeCut,      // one rope was cut
    Defused,      // a bomb will not go off any more
    Swapped,      // a colour-change box swapped its colours
};

class IBoardView {
  public:
    virtual ~IBoardView() = default;
    virtual void OnBoxCreated(BoardBox&) {}
    virtual void OnBoxVisible(BoardBox&, bool /*visible*/) {}
    virtual void OnBoxPlaced(BoardBox&) {}  // glide to its anchor cell
    virtual void OnBoxShake(BoardBox&) {}
    virtual void OnBoxChanged(BoardBox&) {}  // a counter or mark changed
    virtual void OnSelectBox(BoardBox&) {}   // each picked box, links included
    virtual void OnSelected(const std::vector<int>& /*boxes*/, bool /*isGray*/) {}
    virtual void OnSelectEnd() {}
    // A held box starts leaving through a door; the view plays the leaving and
    // calls BoardGame::OnBoxExitAnimeEnd when it is over.
    virtual void OnBoxLeave(BoardExit&, BoardBox&) {}
    virtual void OnBoxExit(BoardBox&, ExitFlags) {}
    virtual void OnExitChanged(BoardExit&) {}
    // A moving door or barrier went from one door to another (or stayed, when
    // no door was free); the view moves its look along.
    virtual void OnExitPropMoved(IExitProp&, BoardExit& /*from*/, BoardExit& /*to*/) {}
    // Work was put off to the next frame: call BoardGame::RunDelayedWork then.
    virtual void OnDelayedWork() {}
    // A chained door took a key; the view shows it and calls ExitChain::KeyShown.
    virtual void OnExitKeyTaken(BoardExit&, BoardBox& /*keyBox*/) {}
    virtual void OnLinkChanged(IBoxLink&) {}
    virtual void OnLinkRemoved(IBoxLink&) {}
    virtual void OnWoodChanged(BoardWood&) {}
    // A box kind's moment the player should see and hear.
    virtual void OnBoxEffect(BoardBox&, BoxEffect) {}
    // A chain or rope box took the key or scissors of a box that is leaving.
    virtual void OnBoxKeyTaken(BoardBox& /*taker*/, BoardBox& /*keyBox*/) {}
    // A clock gave its seconds; the board adds them on its own schedule.
    virtual void OnAddTime(BoardBox* /*box*/, int /*seconds*/, bool /*showAnime*/) {}
    // A bomb went off: the level fails right after.
    virtual void OnBoom(GameFailType) {}
    virtual void OnWin() {}
    virtual void OnFail(GameFailType) {}
    virtual void OnRevive(GameFailType) {}
};

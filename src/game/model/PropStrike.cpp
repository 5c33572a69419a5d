/*
 * Applies the player's items to the board. Item 1 acts at once by setting a timer. Items 2 to 4
 * share ItemState and ItemStriking: UseTargeting arms one, a target function turns the touched
 * point into a box or crate, BeginStrike locks the choice, a strike function changes the board,
 * and ItemEnd clears both fields. The strike functions here do not test those two fields, so the
 * caller must keep that order. Item 4 is also bracketed by VacuumStrike and VacuumEnd.
 */
#include "game/model/PropStrike.h"

#include <algorithm>

namespace PropStrike {

namespace {

bool Over(const BoardGame& game) {
    DravelinGameState s = game.Data().State;
    return s == DravelinGameState::Win || s == DravelinGameState::Fail;
}

// Normal doubles as the answer for ids that need no target, which is how UseTargeting turns them
// down.
DravelinItemState StateOf(int itemID) {
    switch (itemID) {
        case 2:
            return DravelinItemState::Item2;
        case 3:
            return DravelinItemState::Item3;
        case 4:
            return DravelinItemState::Item4;
        default:
            return DravelinItemState::Normal;
    }
}

// Using an item starts a level that is still waiting; other states are left alone.
void StartPlay(BoardGame& game) {
    DravelinGameData& d = game.Data();
    if (d.State == DravelinGameState::Start) d.State = DravelinGameState::Gaming;
}

// The touched cell, or false off the board.
bool CellAt(const BoardGame& game, BoardPoint ground, Vec2i& cell) {
    cell = game.Data().Vector3ToNode(ground, true);
    return game.Data().CheckNode(cell);
}

// The struck box is hidden before the board hears of its departure, so what
// it carried (a key, scissors) is not banked for later locks.
void Hide(BoardGame& game, BoardBox& box) {
    box.Visible = false;
    game.View().OnBoxVisible(box, false);
}

}  // namespace

bool UseItem1(BoardGame& game) {
    if (Over(game)) return false;
    StartPlay(game);
    // Set, not added: a second use while 4 are left gives 10, not 14.
    game.Data().FrozenTimer = 10;
    return true;
}

bool UseTargeting(BoardGame& game, int itemID) {
    DravelinItemState state = StateOf(itemID);
    DravelinGameData& d = game.Data();
    if (state == DravelinItemState::Normal || Over(game) ||
        d.ItemState != DravelinItemState::Normal)
        return false;
    StartPlay(game);
    d.ItemState = state;
    d.ItemStriking = false;
    return true;
}

bool ItemRevoke(BoardGame& game, int itemID) {
    DravelinGameData& d = game.Data();
    // Worked out before the reset below, which would wipe the state it compares. Once a strike has
    // begun, nothing is revoked and the answer is false.
    bool waiting = !d.ItemStriking && d.ItemState != DravelinItemState::Normal &&
                   d.ItemState == StateOf(itemID);
    if (!d.ItemStriking) d.ItemState = DravelinItemState::Normal;
    return waiting;
}

bool BeginStrike(BoardGame& game) {
    DravelinGameData& d = game.Data();
    // Refuses a second strike while one runs, so one armed item cannot be spent twice.
    if (d.ItemState == DravelinItemState::Normal || d.ItemStriking) return false;
    d.ItemStriking = true;
    return true;
}

void ItemEnd(BoardGame& game) {
    game.Data().ItemState = DravelinItemState::Normal;
    game.Data().ItemStriking = false;
}

// One covered cell is enough. CheckNode comes first because Node is asked only for cells on the
// board.
bool BoxInColorObstacle(const BoardGame& game, const BoardBox& box) {
    const DravelinGameData& d = game.Data();
    for (Vec2i o : box.Offsets()) {
        Vec2i c = box.Pos + o;
        if (d.CheckNode(c) && d.Node(c).ColorObstacle) return true;
    }
    return false;
}

bool IsDoubleOnGate(const BoardGame& game, const BoardBox& box) {
    return box.IsDouble() && BoxInColorObstacle(game, box);
}

bool IsMissileTarget(const BoardGame& game, BoardBox& box) {
    if (box.IsExit() || box.isLock() || !box.CanItem2Applied()) return false;
    // Standing on a gate rules out only double boxes of shape id 1; other double shapes remain
    // targets.
    return !(box.ID() == 1 && IsDoubleOnGate(game, box));
}

std::vector<Vec2i> MissileTargetCells(const BoardGame& game) {
    std::vector<Vec2i> cells;
    for (const auto& b : game.Data().Boxes)
        if (IsMissileTarget(game, *b))
            for (Vec2i o : b->Offsets()) cells.push_back(b->Pos + o);
    return cells;
}

// The cell is handed back because MissileStrike needs to know which part of the box was hit.
BoardBox* MissileTarget(BoardGame& game, BoardPoint ground, Vec2i& cell) {
    if (!CellAt(game, ground, cell)) return nullptr;
    BoardBox* box = game.Data().BoxAt(cell);
    if (!box || !box->CanSelect() || !box->CanItem2Applied()) return nullptr;
    if (box->ID() == 1 && IsDoubleOnGate(game, *box)) return nullptr;
    return box;
}

HammerTarget HammerTargetAt(BoardGame& game, BoardPoint ground) {
    Vec2i cell;
    if (!CellAt(game, ground, cell)) return {};
    DravelinGameData& d = game.Data();
    BoardBox* box = d.BoxAt(cell);
    int woodIndex = d.Node(cell).WoodIndex;
    BoardWood* wood = woodIndex >= 0 ? d.Woods[woodIndex].get() : nullptr;
    if (box) {
        // An unselectable box ends the search only when no crate lies on it. A box that refuses
        // item 3 falls through to the last return, which gives the crate or, without one, no
        // target.
        if (!wood && !box->CanSelect()) return {};
        if (box->CanItem3Applied()) {
            // A crate over the box takes the blow.
            if (wood) return {nullptr, wood};
            if (IsDoubleOnGate(game, *box)) return {};
            return {box, nullptr};
        }
    }
    return {nullptr, wood};
}

BoardBox* VacuumTarget(BoardGame& game, BoardPoint ground) {
    Vec2i cell;
    if (!CellAt(game, ground, cell)) return nullptr;
    BoardBox* box = game.Data().BoxAt(cell);
    if (!box || !box->CanSelect() || !box->CanItem4Applied()) return nullptr;
    return box;
}

// Destroys the hit cell and rebuilds the rest of the box as new boxes. When the box is leaving or
// a component turns the item down, nothing is rebuilt and destroyed stays false.
MissileResult MissileStrike(BoardGame& game, BoardBox& box, Vec2i cell) {
    MissileResult result;
    if (box.IsExit() || !box.OnItem2Applied()) return result;
    result.destroyed = true;
    // Copied: creating boxes may move the board's box list.
    std::vector<BombPiece> pieces = box.GetBombPieces(cell - box.Pos);
    // Read before the loop, since the struck box is looked up again by index once the pieces
    // exist.
    Vec2i pos = box.Pos;
    GameColor color = box.Color();
    int index = box.Index();
    for (const BombPiece& p : pieces) {
        if (p.id == 0) continue;  // a remainder the catalogue has no shape for
        LevelBoxConfig config;
        config.id = p.id;
        config.color = color;
        // For a box at (2, 3) and a piece at offset (1, 0), the board cell is (3, 3) and the file
        // position (4, 4).
        config.pos = pos + p.pos + Vec2i{1, 1};  // file positions are framed
        config.propType = p.prop;
        config.propValue = p.propValue;
        result.pieces.push_back(&game.CreateBox(config, pos + p.pos));
    }
    BoardBox& struck = *game.Data().Boxes[index];
    Hide(game, struck);
    // The first flag is true only when no piece was created, that is, when the whole box is gone.
    game.OnBoxExit(struck, {result.pieces.empty(), false, false});
    // The pieces have marked their cells already: only the destroyed cell clears.
    game.Data().OnBoxUp(index);
    return result;
}

bool HammerStrike(BoardGame& game, BoardBox& box) {
    if (box.IsExit() || !box.OnItem3Applied()) return false;
    Hide(game, box);
    game.OnBoxExit(box, {true, false, false});
    game.Data().OnBoxUp(box.Index());
    return true;
}

void HammerCrate(BoardGame&, BoardWood& wood) {
    wood.OnOtherBoxExit(nullptr, true);
}

// Takes the boxes of one colour off the board. VacuumEnd must follow even when the result is
// empty, to close what OnItem4Enter opened.
std::vector<BoardBox*> VacuumStrike(BoardGame& game, GameColor color) {
    game.OnItem4Enter();
    std::vector<std::pair<int, BoardBox*>> candidates;
    for (const auto& b : game.Data().Boxes)
        if (!b->IsExit() && b->Color() == color) candidates.push_back({b->PropCount(), b.get()});
    // Lowest PropCount first, ties in board order: counts 2, 0, 1, 0 are handled as 0, 0, 1, 2.
    // The counts are those from before the first removal.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BoardBox*> taken;
    for (auto& [count, box] : candidates) {
        // An earlier taking may have removed this one already (a linked box).
        if (box->IsExit()) continue;
        if (!box->OnItem4Applied()) continue;
        if (IsDoubleOnGate(game, *box)) continue;
        game.OnBoxExit(*box, {true, true, false});
        game.Data().OnBoxUp(box->Index());
        taken.push_back(box);
    }
    return taken;
}

void VacuumEnd(BoardGame& game, GameColor color, bool anyTaken) {
    for (auto& exit : game.Data().Exits) {
        // With nothing taken the doors hear of no departure and get GRAY in place of the colour.
        // OnItem4Exit follows once the doors are done.
        if (anyTaken) exit->OnOtherBoxExitAnime(color, false);
        exit->OnItem4End(anyTaken ? color : GameColor::GRAY);
    }
    game.OnItem4Exit(anyTaken);
}

}  // namespace PropStrike

#pragma once
// The four props on the board, without timing or drawing: starting and
// cancelling a prop, which touch picks a valid target, and what a missile,
// hammer or vacuum does to the boxes, crates and doors. The kinds decide what
// they let through (IBoxProp's CanItemN / OnItemN answers); the scene plays
// the effects around these calls and runs the stuck test afterwards.
#include <vector>

#include "game/model/BoardGame.h"

struct HammerTarget {
    BoardBox* box = nullptr;    // exactly one of the two is set for a hit
    BoardWood* wood = nullptr;  // a static crate
    bool Valid() const { return box || wood; }
};

struct MissileResult {
    bool destroyed = false;         // the box let the cell go
    std::vector<BoardBox*> pieces;  // the new boxes its remaining cells became
};

namespace PropStrike {

// Starting: false when the prop cannot start now (the level is won or lost,
// or a targeting prop already waits), so the caller spends nothing.
bool UseItem1(BoardGame& game);
// itemID 2 missile, 3 hammer, 4 vacuum: the prop waits for its target.
bool UseTargeting(BoardGame& game, int itemID);
// Cancels the waiting prop. True when `itemID` was waiting and is given back;
// false (nothing to give) when no prop waits any more, e.g. a second cancel.
bool ItemRevoke(BoardGame& game, int itemID);
// The touch found a valid target: the strike begins and can no longer be
// cancelled. False when no targeting prop waits.
bool BeginStrike(BoardGame& game);
// The prop has played out: the board takes picks again.
void ItemEnd(BoardGame& game);

// Some cell of the box is a colour gate.
bool BoxInColorObstacle(const BoardGame& game, const BoardBox& box);
// A double-layer box on a gate may not be split by a missile or hammer.
bool IsDoubleOnGate(const BoardGame& game, const BoardBox& box);
// The boxes the missile marks: on the board, unlocked, allowing the missile,
// and not a one-cell double-layer box on a gate.
bool IsMissileTarget(const BoardGame& game, BoardBox& box);
// The marked cells, box by box in board order.
std::vector<Vec2i> MissileTargetCells(const BoardGame& game);

// What a touch at a ground point picks; null / invalid when nothing valid.
BoardBox* MissileTarget(BoardGame& game, BoardPoint ground, Vec2i& cell);
HammerTarget HammerTargetAt(BoardGame& game, BoardPoint ground);
BoardBox* VacuumTarget(BoardGame& game, BoardPoint ground);

// The missile destroys the cell of `box` at board cell `cell`: when the box
// lets it, the box's remaining cells become new boxes and the box leaves
// (a real exit only when no piece remains). Also the flying thunder's strike.
MissileResult MissileStrike(BoardGame& game, BoardBox& box, Vec2i cell);
// The hammer on a whole box: true when the box let it and left for good.
bool HammerStrike(BoardGame& game, BoardBox& box);
// The hammer on a static crate: counts as one real exit for the crate.
void HammerCrate(BoardGame& game, BoardWood& wood);
// The vacuum takes, one after another in ascending PropCount order (board
// order among equals), every box of `color` that lets it at its turn; each
// taking is reported before the next box is asked. Returns the taken boxes.
// The kinds that wait for the vacuum's end hear of its start here.
std::vector<BoardBox*> VacuumStrike(BoardGame& game, GameColor color);
// After the taken boxes have flown: the doors, then the boxes, hear of the vacuum's end.
void VacuumEnd(BoardGame& game, GameColor color, bool anyTaken);

}  // namespace PropStrike

#pragma once
// Where the flying thunders of a level start go. Every hittable cell (a box
// that can be selected and lets the missile through, and that the player is
// not holding) lands in one of three lists: A, a plain, arrow or double box
// whose destroyed cell leaves exactly one piece; B, such a box that leaves
// more or none; C, a box of any other kind. Each list is shuffled, and each
// thunder takes the first cell of A, else of B, else of C.
#include <functional>
#include <optional>
#include <vector>

#include "game/model/BoardTypes.h"

class BoardGame;

struct ThunderCandidates {
    std::vector<Vec2i> A, B, C;
    bool Empty() const { return A.empty() && B.empty() && C.empty(); }
};

namespace ThunderTargets {
// The three lists in board order (x outer, y inner); held boxes are skipped:
// a box leaving while the drag still marks its cells would leave an
// invisible obstacle behind.
ThunderCandidates Collect(BoardGame& game);
// Orders each list on a fresh number per cell from `random`.
void Shuffle(ThunderCandidates& lists, const std::function<float()>& random);
// Takes the next target (A, else B, else C); none when all are empty.
std::optional<Vec2i> Next(ThunderCandidates& lists);
// The cell's box can still take a thunder: selectable, hittable, not held.
bool CanHit(BoardGame& game, Vec2i cell);
}  // namespace ThunderTargets

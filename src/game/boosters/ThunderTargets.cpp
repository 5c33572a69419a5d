/*
 * Picks the cells that flying thunders strike. Collect sorts the hittable cells into three ranked
 * lists, Shuffle mixes each list within itself, and Next empties them in rank order. CanHit serves
 * both the collecting and the check at landing, so both apply the same rule.
 */
#include "game/boosters/ThunderTargets.h"

#include <algorithm>
#include <utility>

#include "game/model/BoardGame.h"

namespace {
bool IsHeld(const BoardGame& game, int boxIndex) {
    for (const MoveBox& m : game.Held())
        if (m.box == boxIndex) return true;
    return false;
}
}  // namespace

namespace ThunderTargets {

// The null test has to come first, as the other tests use the box.
bool CanHit(BoardGame& game, Vec2i cell) {
    BoardBox* box = game.Data().BoxAt(cell);
    return box && !box->IsExit() && box->CanSelect() && !IsHeld(game, box->Index()) &&
           box->CanItem2Applied();
}

ThunderCandidates Collect(BoardGame& game) {
    ThunderCandidates lists;
    const DravelinGameData& data = game.Data();
    for (int x = 0; x < data.LevelSize.x; ++x) {
        for (int y = 0; y < data.LevelSize.y; ++y) {
            Vec2i cell{x, y};
            if (!CanHit(game, cell)) continue;
            BoardBox& box = *data.BoxAt(cell);
            LevelBoxProp kind = box.Prop();
            if (kind == LevelBoxProp::Normal || kind == LevelBoxProp::Arrow ||
                kind == LevelBoxProp::Double) {
                // Pieces are looked up by the cell's offset in the box: for a box at (2, 3), cell
                // (3, 3) is offset (1, 0).
                bool onePiece = box.GetBombPieces(cell - box.Pos).size() == 1;
                (onePiece ? lists.A : lists.B).push_back(cell);
            } else {
                lists.C.push_back(cell);
            }
        }
    }
    return lists;
}

void Shuffle(ThunderCandidates& lists, const std::function<float()>& random) {
    auto shuffle = [&random](std::vector<Vec2i>& cells) {
        // Each cell draws its number once, before sorting, so the comparisons stay consistent;
        // equal numbers keep board order.
        std::vector<std::pair<float, Vec2i>> keyed;
        keyed.reserve(cells.size());
        for (Vec2i c : cells) keyed.push_back({random(), c});
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < cells.size(); ++i) cells[i] = keyed[i].second;
    };
    shuffle(lists.A);
    shuffle(lists.B);
    shuffle(lists.C);
}

std::optional<Vec2i> Next(ThunderCandidates& lists) {
    for (std::vector<Vec2i>* list : {&lists.A, &lists.B, &lists.C}) {
        if (list->empty()) continue;
        Vec2i cell = list->front();
        // Taking the cell out keeps two thunders from getting the same cell, though two cells of
        // one box can both be drawn.
        list->erase(list->begin());
        return cell;
    }
    return std::nullopt;
}

}  // namespace ThunderTargets

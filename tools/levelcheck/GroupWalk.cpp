/*
 * Walks a picked group breadth-first over whole-cell shifts from where it stood. Explore picks the
 * group through the game, Place moves it to each queued shift, Leavers asks the doors there, and
 * parent_ records which shift each one was reached from, so that PathTo can rebuild the drag.
 * held_ and origins_ describe the current pick and are refilled by the next, so a walk object
 * serves one pick at a time.
 */
#include "levelcheck/GroupWalk.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Right, left, up, down: the order the walk tries steps in.
constexpr Vec2i kSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

void GroupWalk::Place(Vec2i d) {
    auto& boxes = game_.Data().Boxes;
    // Shifts count from origins_, not from the last place, so repeated calls do not add up.
    for (size_t k = 0; k < held_.size(); ++k)
        boxes[held_[k].box]->Position = origins_[k] + BoardPoint{float(d.x), float(d.y)};
}

std::vector<int> GroupWalk::Leavers() {
    DravelinGameData& data = game_.Data();
    // Only a box touching the board's edge can touch a door.
    bool touches = false;
    for (const MoveBox& m : held_) {
        const BoardBox& b = *data.Boxes[m.box];
        Vec2i anchor = data.Vector3ToNode(b.Position, true);
        for (Vec2i o : b.Offsets()) {
            Vec2i c = anchor + o;
            touches = touches || c.x == 0 || c.y == 0 || c.x == size_.x - 1 || c.y == size_.y - 1;
        }
    }
    std::vector<int> leavers;
    if (!touches) return leavers;
    for (auto& exit : data.Exits)
        for (const MoveBox& m : held_) {
            BoardBox& b = *data.Boxes[m.box];
            if (std::find(leavers.begin(), leavers.end(), m.box) != leavers.end()) continue;
            if (b.CanExit() && exit->CheckReturn(b)) leavers.push_back(m.box);
        }
    return leavers;
}

SolutionMove GroupWalk::PathTo(int index, Vec2i grab, Vec2i d) const {
    SolutionMove move;
    move.box = index;
    move.grab = grab;
    for (int s = Slot(d); s >= 0; s = parent_[static_cast<size_t>(s)]) {
        // Undoes Slot: on a 6 by 8 board span_.y is 17, so shift (1,-2) is slot 7 * 17 + 6 = 125,
        // and 125 / 17 - 6 = 1 and 125 % 17 - 8 = -2 give it back.
        Vec2i delta{s / span_.y - size_.x, s % span_.y - size_.y};
        move.path.push_back(start_ + delta);
    }
    std::reverse(move.path.begin(), move.path.end());
    return move;
}

bool GroupWalk::Explore(int index, std::vector<GroupMove>* exits,
                        std::vector<GroupMove>* rearranges, bool firstExitOnly,
                        std::vector<char>* footprint) {
    DravelinGameData& data = game_.Data();
    BoardBox& box = *data.Boxes[static_cast<size_t>(index)];
    if (box.IsExit() || !box.CanSelect() || box.Offsets().empty()) return false;
    Vec2i grab = box.Pos + box.Offsets().front();
    if (!game_.SelectBox(CellCentre(grab))) return false;
    if (game_.Held().front().box != index) {
        game_.OnPointUp();
        return false;
    }
    held_ = game_.Held();
    origins_.clear();
    for (const MoveBox& m : held_) origins_.push_back(data.Boxes[m.box]->Position);
    start_ = box.Pos;

    std::fill(parent_.begin(), parent_.end(), -1);
    std::vector<Vec2i> queue{{0, 0}};
    // -2 marks the start as visited and, being negative, ends PathTo's way back.
    parent_[static_cast<size_t>(Slot({0, 0}))] = -2;
    bool found = false;
    for (size_t q = 0; q < queue.size(); ++q) {
        // Copied, since push_back below may move the queue's storage.
        Vec2i d = queue[q];
        Place(d);
        if (footprint)
            for (const MoveBox& m : held_) {
                const BoardBox& b = *data.Boxes[m.box];
                Vec2i anchor = data.Vector3ToNode(b.Position, true);
                for (Vec2i o : b.Offsets())
                    if (data.CheckNode(anchor + o))
                        (*footprint)[(anchor.x + o.x) * size_.y + anchor.y + o.y] = 1;
            }
        std::vector<int> leavers = exits ? Leavers() : std::vector<int>{};
        if (!leavers.empty()) {
            found = true;
            if (exits) {
                exits->push_back({PathTo(index, grab, d), leavers});
                exits->back().move.leaves = true;
            }
            if (firstExitOnly) break;
            // The drag ends where a box leaves, so no steps lead on from here.
            continue;
        }
        if (rearranges && (d.x || d.y)) rearranges->push_back({PathTo(index, grab, d), {}});
        // One free test answers both axes of a step direction.
        const HeldStepTest ahead = game_.TestHeldStep(1, 1);
        const HeldStepTest behind = game_.TestHeldStep(-1, -1);
        const bool free[4] = {ahead.canX, behind.canX, ahead.canY, behind.canY};
        for (int k = 0; k < 4; ++k) {
            Vec2i n = d + kSteps[k];
            // Shifts beyond the board's size have no slot, so they are dropped before parent_ is
            // read.
            if (!free[k] || std::abs(n.x) > size_.x || std::abs(n.y) > size_.y) continue;
            if (parent_[static_cast<size_t>(Slot(n))] != -1) continue;
            parent_[static_cast<size_t>(Slot(n))] = Slot(d);
            queue.push_back(n);
        }
    }
    // Back to the start before letting go, or the group would be dropped at the last place tried.
    Place({0, 0});
    game_.OnPointUp();
    return found;
}

void GroupWalk::Jump(const SolutionMove& move, bool back) {
    DravelinGameData& data = game_.Data();
    Vec2i delta = move.path.back() - move.path.front();
    // Going back, the grabbed cell stands at the far end: after a path from (2,3) to (4,3) it is
    // picked two cells further right and shifted by (-2,0).
    Vec2i grab = back ? move.grab + delta : move.grab;
    game_.SelectBox(CellCentre(grab));
    held_ = game_.Held();
    origins_.clear();
    for (const MoveBox& m : held_) origins_.push_back(data.Boxes[m.box]->Position);
    Place(back ? Vec2i{-delta.x, -delta.y} : delta);
    game_.OnPointUp();
}

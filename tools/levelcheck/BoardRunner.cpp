#include "levelcheck/BoardRunner.h"

#include <cmath>
#include <cstdlib>

#include "game/model/SimpleExitProps.h"

namespace {

bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

}  // namespace

BoardRunner::BoardRunner(const LevelConfig& config, const std::string& name)
    : game_(std::make_unique<BoardGame>(config, name, static_cast<IBoardView*>(this))) {}

BoardRunner::BoardRunner(const BoardRunner& other)
    : IBoardView(other),
      game_(std::make_unique<BoardGame>(*other.game_, static_cast<IBoardView*>(this))),
      elapsed_(other.elapsed_) {}

BoardRunner::~BoardRunner() {
    // The game must not call back into a half-destroyed view.
    game_->SetView(nullptr);
}

void BoardRunner::Tick(float seconds) {
    game_->Tick(seconds);
    elapsed_ += seconds;
}

void BoardRunner::Wait(float seconds) {
    for (float left = seconds; left > 1e-6f; left -= kStepSeconds) {
        Tick(std::min(left, kStepSeconds));
        Settle();
    }
}

bool BoardRunner::Play(const SolutionMove& move, std::string* why, std::vector<int>* left) {
    BoardGame& g = *game_;
    if (move.path.empty()) return Fail(why, "empty path");
    auto& boxes = g.Data().Boxes;
    const BoardBox& box = *boxes[move.box];
    std::vector<bool> goneBefore;
    for (const auto& b : boxes) goneBefore.push_back(b->IsExit());
    // The move as a value, dragged the way the script player drags it: the
    // pointer runs from the touched cell to the drop in a fixed time, lets
    // go, rests, and touches the box again where it now stands.
    const Vec2i start = move.path.front();
    Vec2i from = start;
    for (Vec2i stop : move.Value().Stops()) {
        const Vec2i grab = move.grab + (from - start);
        if (!g.SelectBox(CellCentre(grab)) || g.Held().front().box != move.box)
            return Fail(why, DescribeMove(move) + ": the box cannot be picked up at (" +
                                 std::to_string(grab.x) + "," + std::to_string(grab.y) + ")");
        const BoardPoint a = CellCentre(grab), b = CellCentre(move.grab + (stop - start));
        const Vec2i d = stop - from;
        const float seconds =
            kDragBase + kDragPerCell * static_cast<float>(std::abs(d.x) + std::abs(d.y));
        const int steps = std::max(1, static_cast<int>(std::lround(seconds / kStepSeconds)));
        for (int n = 1; n <= steps; ++n) {
            // The game tests for leaving only after a step, so there is one at least.
            if (g.IsSelect())
                g.DragStep(a + (b - a) * (static_cast<float>(n) / steps), kStepSeconds);
            Tick(kStepSeconds);
        }
        const bool held = g.IsSelect();
        g.OnPointUp();
        Settle();
        if (held && box.Pos != stop)
            return Fail(why, DescribeMove(move) + ": the box does not follow the pointer");
        Wait(kDropPause);
        from = stop;
        if (!held) break;  // a box left: the drag ended there
    }
    std::vector<int> gone;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->IsExit() && (i >= goneBefore.size() || !goneBefore[i]))
            gone.push_back(static_cast<int>(i));
    if (left) *left = gone;
    // A linked partner may be the one that leaves; the touched box then stays.
    if (move.leaves != !gone.empty())
        return Fail(
            why, DescribeMove(move) + (gone.empty() ? ": no box left" : ": a box left on the way"));
    if (!move.leavers.empty() && move.leavers != gone)
        return Fail(why, DescribeMove(move) + ": other boxes left");
    if (box.Pos != move.path.back())
        return Fail(why, DescribeMove(move) + ": the box ended elsewhere");
    return true;
}

bool BoardRunner::PlayValue(const SolutionMove& move, std::string* why, std::vector<int>* left) {
    // The clock runs while the player drags, before the box gets there.
    Wait(move.DragSeconds() - kDropPause);
    if (Failed()) return Fail(why, DescribeMove(move) + ": the level failed meanwhile");
    MovePlayed played = game_->PlayMove(move.Value());
    Settle();
    if (left) *left = played.left;
    if (!played.ok) return Fail(why, DescribeMove(move) + ": the board refuses the move");
    if (move.leaves != !played.left.empty())
        return Fail(why, DescribeMove(move) +
                             (played.left.empty() ? ": no box left" : ": a box left on the way"));
    Wait(kDropPause);
    return true;
}

void BoardRunner::Settle() {
    // The rules wait for these animations only for what they show; the stuck
    // test runs once they are over, as the leaving animation's callback does.
    bool left = !leaving_.empty();
    // Moving doors land a frame after the departure, long before any animation ends.
    while (game_->HasDelayedWork()) game_->RunDelayedWork();
    for (BoardExit* exit : keysArriving_)
        if (auto* chain = dynamic_cast<ExitChain*>(exit->GetProp())) chain->KeyShown();
    keysArriving_.clear();
    std::vector<int> leaving = std::move(leaving_);
    leaving_.clear();
    for (int index : leaving) game_->OnBoxExitAnimeEnd(*game_->Data().Boxes[index]);
    game_->FlushLinkRemovals();
    if (left) game_->RunStuckTest();
}

void BoardRunner::OnBoxLeave(BoardExit&, BoardBox& box) {
    leaving_.push_back(box.Index());
}

void BoardRunner::OnExitKeyTaken(BoardExit& exit, BoardBox&) {
    keysArriving_.push_back(&exit);
}

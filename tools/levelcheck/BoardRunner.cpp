#include "levelcheck/BoardRunner.h"

#include "game/model/SimpleExitProps.h"

namespace {

// Steps a straight stretch of a drag may take before we call it stuck: far
// more than the slowest glide needs (0.05 cells a step near a blocked corner).
constexpr int kMaxStepsPerStretch = 600;
constexpr float kArrived = 0.01f;

bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

}  // namespace

BoardRunner::BoardRunner(const LevelConfig& config, const std::string& name)
    : game_(std::make_unique<BoardGame>(config, name, static_cast<IBoardView*>(this))) {}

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

int BoardRunner::BoxesLeft() const {
    int left = 0;
    for (const auto& b : Data().Boxes) left += b->IsExit() ? 1 : 0;
    return left;
}

bool BoardRunner::Play(const SolutionMove& move, std::string* why) {
    BoardGame& g = *game_;
    if (move.path.empty()) return Fail(why, "empty path");
    if (!g.SelectBox(CellCentre(move.grab)) || g.Held().front().box != move.box)
        return Fail(why, DescribeMove(move) + ": the box cannot be picked up");
    const BoardBox& box = *g.Data().Boxes[move.box];
    const int leftBefore = BoxesLeft();
    std::vector<size_t> corners = move.Corners();
    if (corners.empty()) corners.push_back(0);  // a box that leaves where it stands
    for (size_t k : corners) {
        BoardPoint target = CellCentre(move.path[k]);
        BoardPoint pointer = move.PointerAt(k);
        // One step at least: the game tests for leaving only after a step.
        for (int n = 0; n < kMaxStepsPerStretch && g.IsSelect(); ++n) {
            g.DragStep(pointer, kStepSeconds);
            Tick(kStepSeconds);
            if ((box.Position - target).Length() < kArrived) break;
        }
        if (!g.IsSelect()) break;
        if ((box.Position - target).Length() >= kArrived)
            return Fail(why, DescribeMove(move) + ": the box does not follow the pointer");
    }
    g.OnPointUp();
    Settle();
    // A linked partner may be the one that leaves; the touched box then stays.
    const bool someLeft = BoxesLeft() > leftBefore;
    if (move.leaves != someLeft)
        return Fail(why,
                    DescribeMove(move) + (someLeft ? ": a box left on the way" : ": no box left"));
    if (box.Pos != move.path.back())
        return Fail(why, DescribeMove(move) + ": the box ended elsewhere");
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

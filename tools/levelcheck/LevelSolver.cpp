/*
 * Searches depth-first for moves that win a level, then proves them by replaying them with the
 * real drag on a fresh board. Dfs tries moves by which a box leaves; when there are none,
 * FindFreeing looks for rearranging moves that let one leave. Commit plays a move on board_ and
 * adds it to path_, and Undo takes both back together, using a copy made before the commit. Once
 * gaveUp_ or fault_ is set, the whole recursion unwinds without restoring the board, and Run turns
 * the state into a result.
 */
#include "levelcheck/LevelSolver.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <unordered_set>

#include "game/model/SimpleExitProps.h"
#include "levelcheck/BoardRunner.h"
#include "levelcheck/GroupWalk.h"

namespace {

// Kinds with which a box leaving never makes the rest harder: it only frees
// cells, counts towards thawing, breaking or unlinking. With these alone the
// first box that can leave may always leave, so the search need not branch.
bool LeavingNeverHurts(const LevelConfig& level) {
    using B = LevelBoxProp;
    using E = LevelExitProp;
    for (const LevelBoxConfig& b : level.boxes) switch (b.propType) {
            case B::Normal:
            case B::Frozen:
            case B::Arrow:
            case B::Double:
            case B::Link:
            case B::Star:
            case B::Unbreakable:
            case B::Pinned:
            case B::ArrowUnbreakable:
            case B::Link2:
            case B::MoveWood:
            case B::DoubleFrozen:
            case B::ArrowFrozen:
            case B::ArrowStar:
                break;
            // A kind not listed above makes the search branch over the boxes that can leave, which
            // is slower but assumes nothing about that kind.
            default:
                return false;
        }
    for (const LevelExitConfig& e : level.exits)
        if (e.propType != E::Normal && e.propType != E::Star && e.propType != E::Frozen &&
            e.propType != E::FrozenStar)
            return false;
    return true;
}

class Search {
  public:
    Search(const LevelConfig& level, const std::string& name, const SolverLimits& limits)
        : level_(level), name_(name), limits_(limits), greedy_(LeavingNeverHurts(level)) {}

    SolveResult Run();

  private:
    bool Dfs();
    bool Commit(const SolutionMove& move);
    // The board before the last commit comes back.
    void Undo(std::unique_ptr<BoardRunner> before);
    bool Exits(std::vector<GroupMove>& exits, bool firstOnly);
    bool FindFreeing(int depth, std::vector<SolutionMove>& sequence);
    uint64_t Signature();
    void NoteDeadEnd(const std::string& why);
    std::string Remaining();

    LevelConfig level_;
    std::string name_;
    SolverLimits limits_;
    bool greedy_;
    std::unique_ptr<BoardRunner> board_;
    std::vector<SolutionMove> path_;
    std::unordered_set<uint64_t> seen_;
    SolveResult result_;
    bool gaveUp_ = false;
    // Most boxes gone at any dead end so far; -1 lets the first dead end be noted even when no box
    // has left.
    int bestLeft_ = -1;
    // Set when the board refuses a move the walk found. Run reports it ahead of any other outcome.
    std::string fault_;
};

bool Search::Exits(std::vector<GroupMove>& exits, bool firstOnly) {
    GroupWalk walk(board_->Game());
    auto& boxes = board_->Data().Boxes;
    bool any = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Explore stands before the ||, so it still runs for later boxes once one has been found.
        // It stops at a box's first leaving place, so a box adds one move at most.
        any = walk.Explore(int(i), &exits, nullptr, true) || any;
        if (any && firstOnly) break;
    }
    return any;
}

bool Search::Commit(const SolutionMove& move) {
    // The pause for thinking counts against the countdown, here and again in the final replay.
    board_->Wait(limits_.thinkSeconds);
    std::string why;
    std::vector<int> left;
    // A level that fails meanwhile (the countdown) is a dead end, not a disagreement.
    if (!board_->PlayValue(move, &why, &left) && !board_->Failed()) {
        fault_ = "the drag disagrees with the search: " + why;
        return false;
    }
    path_.push_back(move);
    // Run's replay compares these with the boxes that leave during the real drag.
    path_.back().leavers = std::move(left);  // the boxes that really left
    return true;
}

void Search::Undo(std::unique_ptr<BoardRunner> before) {
    path_.pop_back();
    board_ = std::move(before);
}

// Hashes the board so that Dfs can skip one it has already entered. Each value is xored in before
// a multiply, so the order of boxes and doors counts. State that decides which moves are possible
// has to be mixed in here, or two different boards would pass for one.
uint64_t Search::Signature() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](int64_t v) {
        h ^= static_cast<uint64_t>(v);
        h *= 1099511628211ull;
    };
    for (auto& b : board_->Data().Boxes) {
        // Sums in 64 bits: a wide position or count must not overflow an int.
        mix(b->IsExit() ? -1 : int64_t{b->Pos.x} * 4096 + b->Pos.y);
        if (!b->IsExit())
            mix(int64_t{b->PropCount()} * 8 + b->CanExit() * 4 + b->CanXMove() * 2 + b->CanYMove());
        mix(static_cast<int>(b->Color()));
    }
    for (auto& e : board_->Data().Exits) {
        mix(int64_t{static_cast<int>(e->PropType())} * 1024 + static_cast<int>(e->Config.color));
        mix(e->Config.width);
        if (IExitProp* p = e->GetProp()) {
            if (auto* a = dynamic_cast<ExitAutomatic*>(p)) mix(a->IsOpen());
            if (auto* f = dynamic_cast<ExitFrozen*>(p)) mix(f->FrozenCount());
            if (auto* c = dynamic_cast<ExitChain*>(p)) mix(c->ChainCount());
            mix(p->Width());  // the band of a size-changing door
        }
        for (auto& b : e->Barriers()) mix(b->GetObsIndex());
    }
    mix(static_cast<int>(board_->Data().Links.size()));
    return h;
}

std::string Search::Remaining() {
    std::ostringstream out;
    int shown = 0;
    for (auto& b : board_->Data().Boxes) {
        if (b->IsExit() || b->Color() == GameColor::GRAY) continue;
        bool fits = false;
        // A true CheckFail on a door of the box's own colour counts as fitting here, whatever the
        // name suggests.
        for (auto& e : board_->Data().Exits)
            fits = fits || (e->Config.color == b->Color() && e->CheckFail(*b));
        // The count goes on past six so that the dots below appear only when boxes were passed
        // over.
        if (shown++ < 6)
            out << (shown > 1 ? ", " : "") << "box " << b->Index() << " at (" << b->Pos.x << ','
                << b->Pos.y << ')' << (fits ? "" : " fits no door of its colour");
    }
    if (shown > 6) out << ", ...";
    return out.str();
}

void Search::NoteDeadEnd(const std::string& why) {
    int left = 0;
    for (auto& b : board_->Data().Boxes) left += b->IsExit() ? 1 : 0;
    // Only a dead end with more boxes gone replaces the noted one; on a tie the earlier reason
    // stays.
    if (left <= bestLeft_) return;
    bestLeft_ = left;
    result_.why =
        "after " + std::to_string(path_.size()) + " moves " + why + "; left: " + Remaining();
}

// Rearranging moves, `depth` at most in a row, after which some box can leave.
// Before them no box can leave, so after one only a box that can now reach
// a cell the moved group left, or whose door's lane crosses such a cell, may:
// only those are asked again.
bool Search::FindFreeing(int depth, std::vector<SolutionMove>& sequence) {
    BoardGame& game = board_->Game();
    DravelinGameData& data = game.Data();
    const Vec2i size = data.LevelSize;
    const size_t count = data.Boxes.size();
    GroupWalk walk(game);
    std::vector<GroupMove> moves;
    std::vector<std::vector<char>> footprints(count);
    for (size_t i = 0; i < count; ++i) {
        footprints[i].assign(static_cast<size_t>(size.x * size.y), 0);
        // No exits are asked for, because this runs only when no box can leave: Dfs has checked
        // that, and the recursive call comes after anyLeaves said no. The footprint holds the
        // cells each box's group can cover before anything is moved.
        walk.Explore(int(i), nullptr, &moves, false, &footprints[i]);
    }
    auto inLaneOf = [&](const BoardBox& b, Vec2i cell) {
        for (auto& e : data.Exits) {
            IExitProp* kind = e->GetProp();
            if (e->Config.color != b.Color() && !(kind && kind->CheckColor(b.Color()))) continue;
            for (int i = 0; i < e->Config.width; ++i) {
                Vec2i band = e->BandCell(i, 0);
                // A door that faces up or down has a lane of columns, so x decides; otherwise y
                // does. With a band cell at (4,0) in such a door, a vacated cell (4,5) lies in the
                // lane.
                if (e->Dir2().x == 0 ? band.x == cell.x : band.y == cell.y) return true;
            }
        }
        return false;
    };
    auto mayFree = [&](const BoardBox& b, const std::vector<Vec2i>& vacated) {
        const std::vector<char>& f = footprints[static_cast<size_t>(b.Index())];
        for (Vec2i v : vacated) {
            if (inLaneOf(b, v)) return true;
            // The vacated cell and its four neighbours are looked up in the footprint: a box that
            // could come next to the gap may now be able to enter it.
            for (Vec2i n : {v, v + Vec2i{1, 0}, v - Vec2i{1, 0}, v + Vec2i{0, 1}, v - Vec2i{0, 1}})
                if (data.CheckNode(n) && f[static_cast<size_t>(n.x * size.y + n.y)]) return true;
        }
        return false;
    };
    auto anyLeaves = [&](const std::vector<int>& ask) {
        for (int i : ask) {
            std::vector<GroupMove> exits;
            if (walk.Explore(i, &exits, nullptr, true)) return true;
        }
        return false;
    };
    // Moves of one group come together; what they may free is worked out once.
    int groupOf = -1;
    std::vector<int> group, ask;
    bool hopeless = false;
    for (const GroupMove& m : moves) {
        if (m.move.box != groupOf) {
            groupOf = m.move.box;
            // The group's boxes, its partners included, and the cells they leave.
            group = {m.move.box};
            // The group grows while it is walked, so links of links are followed: with 1 linked to
            // 2 and 2 to 4, starting at 1 gives 1, 2 and 4.
            for (size_t k = 0; k < group.size(); ++k) {
                auto it = data.Links.find(group[k]);
                if (it == data.Links.end()) continue;
                for (int p : it->second)
                    if (std::find(group.begin(), group.end(), p) == group.end()) group.push_back(p);
            }
            std::vector<Vec2i> vacated;
            for (int g : group) {
                const BoardBox& b = *data.Boxes[static_cast<size_t>(g)];
                for (Vec2i o : b.Offsets()) vacated.push_back(b.Pos + o);
            }
            ask.clear();
            for (size_t i = 0; i < count; ++i) {
                const BoardBox& b = *data.Boxes[i];
                if (b.IsExit() || std::find(group.begin(), group.end(), int(i)) != group.end())
                    continue;
                if (mayFree(b, vacated)) ask.push_back(int(i));
            }
            // Standing anywhere, the group frees no more than when it is not
            // on the board at all: if nothing can leave then, no single move
            // of it helps.
            hopeless = ask.empty();
            if (!hopeless && depth <= 1) {
                // The group is lifted off the board's cells for the test and put back at the same
                // places, so each OnBoxUp needs its OnBoxDown before anything else uses the board.
                for (int g : group) data.OnBoxUp(g);
                hopeless = !anyLeaves(ask);
                for (int g : group) {
                    const BoardBox& b = *data.Boxes[static_cast<size_t>(g)];
                    data.OnBoxDown(g, b.Pos, b.Offsets());
                }
            }
        }
        // With more moves to come, even a group that frees nothing by itself is tried, since it
        // may make room for the next one.
        if (hopeless && depth <= 1) continue;
        // Tried rearrangements draw on the same budget as the boards Dfs enters.
        if (++result_.nodes > limits_.maxNodes) {
            gaveUp_ = true;
            return false;
        }
        walk.Jump(m.move, false);
        sequence.push_back(m.move);
        bool freed = anyLeaves(ask) || (depth > 1 && FindFreeing(depth - 1, sequence));
        // The group goes back even on success: the moves here only test the board, and Dfs plays
        // the sequence for real through Commit.
        walk.Jump(m.move, true);
        if (freed) return true;
        sequence.pop_back();
        if (gaveUp_) return false;
    }
    return false;
}

bool Search::Dfs() {
    // A win is tested before the budget, so a board won on the last allowed node still counts.
    if (board_->Won()) return true;
    if (board_->Failed()) {
        BoardGame& g = board_->Game();
        NoteDeadEnd(g.FailType() == GameFailType::TimesUp ? "the time runs out"
                                                          : "the level fails");
        return false;
    }
    if (++result_.nodes > limits_.maxNodes) {
        gaveUp_ = true;
        return false;
    }
    // No dead end is noted for a known board, because its first visit already dealt with it.
    if (!seen_.insert(Signature()).second) return false;

    std::vector<GroupMove> exits;
    // When leaving never hurts, this yields one move at most and the loop below does not branch.
    Exits(exits, greedy_);
    if (!exits.empty()) {
        for (const GroupMove& o : exits) {
            // The copy is taken before the commit, as the board cannot play a move backwards. The
            // moves in exits name boxes by index, so they still hold once the copy takes the
            // board's place.
            auto before = std::make_unique<BoardRunner>(*board_);
            if (!Commit(o.move)) return false;
            if (Dfs()) return true;
            if (gaveUp_ || !fault_.empty()) return false;
            Undo(std::move(before));
        }
        return false;
    }
    std::vector<SolutionMove> sequence;
    // Depths are tried from one upwards, so a single freeing move is preferred to a longer
    // sequence.
    for (int depth = 1; depth <= limits_.maxRearrangeDepth && sequence.empty(); ++depth)
        if (FindFreeing(depth, sequence)) break;
    if (sequence.empty()) {
        if (!gaveUp_) NoteDeadEnd("no box can reach a door it may leave by");
        return false;
    }
    // Undo drops one move from path_ itself, so the loop further down stops one above this mark:
    // with 5 moves before and a sequence of 3, the path shrinks from 8 to 6, and Undo makes it 5.
    size_t mark = path_.size();
    auto before = std::make_unique<BoardRunner>(*board_);
    for (const SolutionMove& m : sequence)
        if (!Commit(m)) return false;
    if (Dfs()) return true;
    while (path_.size() > mark + 1) path_.pop_back();
    if (!gaveUp_ && fault_.empty()) Undo(std::move(before));
    return false;
}

SolveResult Search::Run() {
    result_.levelSeconds = level_.time;
    try {
        board_ = std::make_unique<BoardRunner>(level_, name_);
    } catch (const LevelFormatError& e) {
        result_.outcome = SolveResult::Outcome::Refused;
        result_.why = e.what();
        return result_;
    }
    bool solved = Dfs();
    if (!fault_.empty()) {
        result_.outcome = SolveResult::Outcome::NoSolution;
        result_.why = fault_;
        return result_;
    }
    if (!solved) {
        result_.outcome = gaveUp_ ? SolveResult::Outcome::GaveUp : SolveResult::Outcome::NoSolution;
        // The reason so far is the one from the best dead end, kept as a hint of how far the
        // search came.
        if (gaveUp_)
            result_.why = "gave up after " + std::to_string(result_.nodes) +
                          " boards; best try: " + (result_.why.empty() ? "none" : result_.why);
        return result_;
    }
    // Replay on a fresh board: what we report must win from the start.
    BoardRunner replay(level_, name_);
    for (const SolutionMove& m : path_) {
        replay.Wait(limits_.thinkSeconds);
        std::string why;
        // The search moved boxes as values with PlayValue; here the pointer drag has to carry out
        // each move, step by step.
        if (!replay.Play(m, &why)) {
            result_.outcome = SolveResult::Outcome::NoSolution;
            result_.why = "the replay disagrees: " + why;
            return result_;
        }
        result_.rearranges += m.leaves ? 0 : 1;
    }
    if (!replay.Won()) {
        result_.outcome = SolveResult::Outcome::NoSolution;
        result_.why = "the replay does not win";
        return result_;
    }
    result_.outcome = SolveResult::Outcome::Solved;
    result_.moves = path_;
    // The clock of the replay includes the thinking pauses as well as the drags.
    result_.playSeconds = replay.Elapsed();
    result_.steps = replay.Data().OperationSteps;
    return result_;
}

}  // namespace

SolveResult SolveLevel(const LevelConfig& level, const std::string& name,
                       const SolverLimits& limits) {
    // Each call builds its own Search, so path, seen boards and counters are not shared between
    // the threads of CheckFiles.
    return Search(level, name, limits).Run();
}

std::vector<int> BoxesFreeToLeave(BoardGame& game) {
    GroupWalk walk(game);
    std::vector<GroupMove> exits;
    for (size_t i = 0; i < game.Data().Boxes.size(); ++i)
        walk.Explore(int(i), &exits, nullptr, true);
    // Linked boxes may turn up in several moves, so each index is added once, in the order found.
    std::vector<int> boxes;
    for (const GroupMove& o : exits)
        for (int b : o.leavers)
            if (std::find(boxes.begin(), boxes.end(), b) == boxes.end()) boxes.push_back(b);
    return boxes;
}

const char* OutcomeName(SolveResult::Outcome outcome) {
    switch (outcome) {
        case SolveResult::Outcome::Solved:
            return "solved";
        case SolveResult::Outcome::NoSolution:
            return "no solution";
        case SolveResult::Outcome::GaveUp:
            return "gave up";
        case SolveResult::Outcome::Refused:
            return "refused";
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new outcome has no name.
    return "?";
}

#include "levelcheck/LevelSolver.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <unordered_set>

#include "game/model/SimpleExitProps.h"
#include "levelcheck/BoardRunner.h"

namespace {

constexpr Vec2i kSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

struct Option {
    SolutionMove move;
    std::vector<int> leavers;  // boxes that leave at the end of the move
};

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
            default:
                return false;
        }
    for (const LevelExitConfig& e : level.exits)
        if (e.propType != E::Normal && e.propType != E::Star && e.propType != E::Frozen &&
            e.propType != E::FrozenStar)
            return false;
    return true;
}

// Breadth-first walk of one picked group over the cells the drag step lets it
// enter. Uses the board's own pick, free tests, leaving test and drop.
class GroupWalk {
  public:
    explicit GroupWalk(BoardGame& game)
        : game_(game),
          size_(game.Data().LevelSize),
          span_{2 * size_.x + 1, 2 * size_.y + 1},
          parent_(static_cast<size_t>(span_.x * span_.y)) {}

    // Every place the box at `index` can be dragged to. Exits end the walk
    // along their way; with `rearranges` the other places are listed too.
    // Leaves the board as it found it.
    // With `footprint` (a flag per board cell, x * rows + y), marks every cell
    // the group covers at some place it can reach.
    bool Explore(int index, std::vector<Option>* exits, std::vector<Option>* rearranges,
                 bool firstExitOnly, std::vector<char>* footprint = nullptr);

    // Drags the group of a picked box straight to the move's last cell and
    // lets go there (the move must have been found by Explore on this board).
    void Jump(const SolutionMove& move, bool back);

  private:
    int Slot(Vec2i d) const { return (d.x + size_.x) * span_.y + (d.y + size_.y); }
    void Place(Vec2i d);
    std::vector<int> Leavers();
    SolutionMove PathTo(int index, Vec2i grab, Vec2i d) const;

    BoardGame& game_;
    Vec2i size_, span_;
    std::vector<int> parent_;  // slot of the previous delta, -1 unvisited, -2 start
    std::vector<MoveBox> held_;
    std::vector<BoardPoint> origins_;
    Vec2i start_;
};

void GroupWalk::Place(Vec2i d) {
    auto& boxes = game_.Data().Boxes;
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
        Vec2i delta{s / span_.y - size_.x, s % span_.y - size_.y};
        move.path.push_back(start_ + delta);
    }
    std::reverse(move.path.begin(), move.path.end());
    return move;
}

bool GroupWalk::Explore(int index, std::vector<Option>* exits, std::vector<Option>* rearranges,
                        bool firstExitOnly, std::vector<char>* footprint) {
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
    parent_[static_cast<size_t>(Slot({0, 0}))] = -2;
    bool found = false;
    for (size_t q = 0; q < queue.size(); ++q) {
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
        std::vector<int> leavers = Leavers();
        if (!leavers.empty()) {
            found = true;
            if (exits) {
                exits->push_back({PathTo(index, grab, d), leavers});
                exits->back().move.leaves = true;
            }
            if (firstExitOnly) break;
            continue;
        }
        if (rearranges && (d.x || d.y)) rearranges->push_back({PathTo(index, grab, d), {}});
        for (Vec2i s : kSteps) {
            Vec2i n = d + s;
            if (std::abs(n.x) > size_.x || std::abs(n.y) > size_.y) continue;
            if (parent_[static_cast<size_t>(Slot(n))] != -1) continue;
            HeldStepTest t = game_.TestHeldStep(s.x ? s.x : 1, s.y ? s.y : 1);
            if (!(s.x ? t.canX : t.canY)) continue;
            parent_[static_cast<size_t>(Slot(n))] = Slot(d);
            queue.push_back(n);
        }
    }
    Place({0, 0});
    game_.OnPointUp();
    return found;
}

void GroupWalk::Jump(const SolutionMove& move, bool back) {
    DravelinGameData& data = game_.Data();
    Vec2i delta = move.path.back() - move.path.front();
    Vec2i grab = back ? move.grab + delta : move.grab;
    game_.SelectBox(CellCentre(grab));
    held_ = game_.Held();
    origins_.clear();
    for (const MoveBox& m : held_) origins_.push_back(data.Boxes[m.box]->Position);
    Place(back ? Vec2i{-delta.x, -delta.y} : delta);
    game_.OnPointUp();
}

class Search {
  public:
    Search(const LevelConfig& level, const std::string& name, const SolverLimits& limits)
        : level_(level), name_(name), limits_(limits), greedy_(LeavingNeverHurts(level)) {}

    SolveResult Run();

  private:
    bool Dfs();
    bool Commit(const SolutionMove& move);
    void Undo();
    bool Exits(std::vector<Option>& exits, bool firstOnly);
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
    int bestLeft_ = -1;
    std::string fault_;
};

bool Search::Exits(std::vector<Option>& exits, bool firstOnly) {
    GroupWalk walk(board_->Game());
    auto& boxes = board_->Data().Boxes;
    bool any = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
        any = walk.Explore(int(i), &exits, nullptr, true) || any;
        if (any && firstOnly) break;
    }
    return any;
}

bool Search::Commit(const SolutionMove& move) {
    board_->Wait(limits_.thinkSeconds);
    std::string why;
    // A level that fails meanwhile (the countdown) is a dead end, not a disagreement.
    if (!board_->Play(move, &why) && !board_->Failed()) {
        fault_ = "the drag disagrees with the search: " + why;
        return false;
    }
    path_.push_back(move);
    return true;
}

void Search::Undo() {
    path_.pop_back();
    board_ = std::make_unique<BoardRunner>(level_, name_);
    for (const SolutionMove& m : path_) {
        board_->Wait(limits_.thinkSeconds);
        board_->Play(m);
    }
}

uint64_t Search::Signature() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](int64_t v) {
        h ^= static_cast<uint64_t>(v);
        h *= 1099511628211ull;
    };
    for (auto& b : board_->Data().Boxes) {
        mix(b->IsExit() ? -1 : b->Pos.x * 4096 + b->Pos.y);
        if (!b->IsExit())
            mix(b->PropCount() * 8 + b->CanExit() * 4 + b->CanXMove() * 2 + b->CanYMove());
        mix(static_cast<int>(b->Color()));
    }
    for (auto& e : board_->Data().Exits) {
        mix(static_cast<int>(e->PropType()) * 1024 + static_cast<int>(e->Config.color));
        mix(e->Config.width);
        if (IExitProp* p = e->GetProp()) {
            if (auto* a = dynamic_cast<ExitAutomatic*>(p)) mix(a->IsOpen());
            if (auto* f = dynamic_cast<ExitFrozen*>(p)) mix(f->FrozenCount());
            if (auto* c = dynamic_cast<ExitChain*>(p)) mix(c->ChainCount());
        }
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
        for (auto& e : board_->Data().Exits)
            fits = fits || (e->Config.color == b->Color() && e->CheckFail(*b));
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
    if (left <= bestLeft_) return;
    bestLeft_ = left;
    result_.why =
        "after " + std::to_string(path_.size()) + " moves " + why + "; left: " + Remaining();
}

// Rearranging moves, `depth` at most in a row, after which some box can leave.
// Before them no box can leave, so after one only a box that can now reach
// a cell it left, or whose door's lane crosses such a cell, may: only those
// are asked again.
bool Search::FindFreeing(int depth, std::vector<SolutionMove>& sequence) {
    BoardGame& game = board_->Game();
    DravelinGameData& data = game.Data();
    const Vec2i size = data.LevelSize;
    const size_t count = data.Boxes.size();
    GroupWalk walk(game);
    std::vector<Option> moves;
    std::vector<std::vector<char>> footprints(count);
    for (size_t i = 0; i < count; ++i) {
        footprints[i].assign(static_cast<size_t>(size.x * size.y), 0);
        walk.Explore(int(i), nullptr, &moves, false, &footprints[i]);
    }
    auto inLaneOf = [&](const BoardBox& b, Vec2i cell) {
        for (auto& e : data.Exits) {
            if (e->Config.color != b.Color()) continue;
            for (int i = 0; i < e->Config.width; ++i) {
                Vec2i band = e->BandCell(i, 0);
                if (e->Dir2().x == 0 ? band.x == cell.x : band.y == cell.y) return true;
            }
        }
        return false;
    };
    auto mayFree = [&](const BoardBox& b, const std::vector<Vec2i>& vacated) {
        const std::vector<char>& f = footprints[static_cast<size_t>(b.Index())];
        for (Vec2i v : vacated) {
            if (inLaneOf(b, v)) return true;
            for (Vec2i n : {v, v + Vec2i{1, 0}, v - Vec2i{1, 0}, v + Vec2i{0, 1}, v - Vec2i{0, 1}})
                if (data.CheckNode(n) && f[static_cast<size_t>(n.x * size.y + n.y)]) return true;
        }
        return false;
    };
    for (const Option& m : moves) {
        if (++result_.nodes > limits_.maxNodes) {
            gaveUp_ = true;
            return false;
        }
        // The cells the group leaves: its own and its partners'.
        std::vector<Vec2i> vacated;
        std::vector<int> group{m.move.box};
        for (size_t k = 0; k < group.size(); ++k) {
            auto it = data.Links.find(group[static_cast<size_t>(k)]);
            if (it == data.Links.end()) continue;
            for (int p : it->second)
                if (std::find(group.begin(), group.end(), p) == group.end()) group.push_back(p);
        }
        for (int g : group) {
            const BoardBox& b = *data.Boxes[static_cast<size_t>(g)];
            for (Vec2i o : b.Offsets()) vacated.push_back(b.Pos + o);
        }
        std::vector<int> ask;
        for (size_t i = 0; i < count; ++i) {
            const BoardBox& b = *data.Boxes[i];
            if (b.IsExit() || std::find(group.begin(), group.end(), int(i)) != group.end())
                continue;
            if (mayFree(b, vacated)) ask.push_back(int(i));
        }
        if (ask.empty() && depth <= 1) continue;
        walk.Jump(m.move, false);
        sequence.push_back(m.move);
        bool freed = false;
        for (int i : ask) {
            std::vector<Option> exits;
            if ((freed = walk.Explore(i, &exits, nullptr, true))) break;
        }
        freed = freed || (depth > 1 && FindFreeing(depth - 1, sequence));
        walk.Jump(m.move, true);
        if (freed) return true;
        sequence.pop_back();
        if (gaveUp_) return false;
    }
    return false;
}

bool Search::Dfs() {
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
    if (!seen_.insert(Signature()).second) return false;

    std::vector<Option> exits;
    Exits(exits, greedy_);
    if (!exits.empty()) {
        for (const Option& o : exits) {
            if (!Commit(o.move)) return false;
            if (Dfs()) return true;
            if (gaveUp_ || !fault_.empty()) return false;
            Undo();
        }
        return false;
    }
    std::vector<SolutionMove> sequence;
    for (int depth = 1; depth <= limits_.maxRearrangeDepth && sequence.empty(); ++depth)
        if (FindFreeing(depth, sequence)) break;
    if (sequence.empty()) {
        if (!gaveUp_) NoteDeadEnd("no box can reach a door it may leave by");
        return false;
    }
    size_t mark = path_.size();
    for (const SolutionMove& m : sequence)
        if (!Commit(m)) return false;
    if (Dfs()) return true;
    while (path_.size() > mark + 1) path_.pop_back();
    if (!gaveUp_ && fault_.empty()) Undo();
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
    result_.playSeconds = replay.Elapsed();
    return result_;
}

}  // namespace

SolveResult SolveLevel(const LevelConfig& level, const std::string& name,
                       const SolverLimits& limits) {
    return Search(level, name, limits).Run();
}

std::vector<int> BoxesFreeToLeave(BoardGame& game) {
    GroupWalk walk(game);
    std::vector<Option> exits;
    for (size_t i = 0; i < game.Data().Boxes.size(); ++i)
        walk.Explore(int(i), &exits, nullptr, true);
    std::vector<int> boxes;
    for (const Option& o : exits)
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
    return "?";
}

/*
 * Decides whether a box may leave through a door now and whether it could still fit it later, and
 * passes board events on to the door's kind and barriers. The constructor turns the frame cell and
 * direction into a band of columns running from the edge into the board. CheckReturn settles a
 * real leave: colour, kind and barriers first, then PassesBand walks the cells. CheckFail compares
 * sizes without looking at the path, for the stuck test. The constructor creates no kind, so
 * InitProp has to follow it.
 */
#include "game/model/BoardExit.h"

#include <algorithm>
#include <stdexcept>

#include "game/model/BoardGame.h"
#include "game/model/ExitPropRegistry.h"

BoardExit::BoardExit(const BoardExit& other, BoardGame& game)
    : Config(other.Config),
      WorldPos(other.WorldPos),
      RotationY(other.RotationY),
      game_(&game),
      dir1_(other.dir1_),
      dir2_(other.dir2_),
      startNode_(other.startNode_),
      size_(other.size_),
      starShown_(other.starShown_),
      edgeHidden_(other.edgeHidden_) {
    // SetExit ties the clone to this door instead of the one it was cloned from. A null clone
    // stops the whole copy.
    auto clone = [&](const IExitProp& p) {
        std::unique_ptr<IExitProp> c = p.Clone();
        if (!c) throw std::logic_error("board copy: a door kind that cannot be copied");
        c->SetExit(*this);
        return c;
    };
    if (other.exitProp_) exitProp_ = clone(*other.exitProp_);
    for (const auto& b : other.barriers_) barriers_.push_back(clone(*b));
}

BoardExit::BoardExit(BoardGame& game, const LevelExitConfig& config)
    : Config(config), game_(&game) {
    using D = LevelDirection;
    // The door stands on its frame cell, pushed a quarter cell towards the board's edge.
    BoardPoint p{config.pos.x - 1.0f, config.pos.y - 1.0f};
    switch (config.direction) {
        case D::Up:
            p.y += 0.25f;
            break;
        case D::Down:
            p.y += 0.75f;
            break;
        case D::Left:
            p.x += 0.75f;
            RotationY = -90;
            break;
        case D::Right:
            p.x += 0.25f;
            RotationY = -90;
            break;
        default:
            p = {0, 0};
    }
    WorldPos = p;
    switch (config.direction) {
        case D::Up:
            dir1_ = {1, 0}, dir2_ = {0, -1};
            break;
        case D::Down:
            dir1_ = {1, 0}, dir2_ = {0, 1};
            break;
        case D::Left:
            dir1_ = {0, 1}, dir2_ = {1, 0};
            break;
        case D::Right:
            dir1_ = {0, 1}, dir2_ = {-1, 0};
            break;
        default:
            dir1_ = {1, 1}, dir2_ = {1, 1};
    }
    // dir2 points from the door into the board, so one step along it reaches the band's first row.
    // An Up door at (3, 7) has p = (2, 6.25) and starts at (2, 5); a Down door at (3, 0) has p =
    // (2, -0.25) and starts at (2, 0).
    startNode_ = {static_cast<int>(p.x + dir1_.x * 0.5f + dir2_.x),
                  static_cast<int>(p.y + dir1_.y * 0.5f + dir2_.y)};
    Vec2i levelSize = game.Data().LevelSize;
    bool horizontal = config.direction == D::Up || config.direction == D::Down;
    // The band is as deep as the board, so box cells far from the door are still found in it.
    size_ = horizontal ? levelSize.y : levelSize.x;
}

BoardExit::~BoardExit() = default;

// Moves only the band's start and width; directions, depth and WorldPos stay as they were built.
void BoardExit::SetExitPos(Vec2i startPos, int width) {
    startNode_ = startPos;
    Config.width = width;
}

void BoardExit::GetExitDir(Vec2i& startPos, Vec2i& dir1, Vec2i& dir2, int& size) const {
    startPos = startNode_;
    dir1 = dir1_;
    dir2 = dir2_;
    size = size_;
}

BoardExit& BoardExit::Neighbour(bool clockwise, int steps) const {
    const auto& exits = game_->Data().Exits;
    int n = static_cast<int>(exits.size());
    int at = 0;
    while (at < n && exits[at].get() != this) ++at;
    // Adding n before the second remainder lifts a negative index: from door 0 of 4, one clockwise
    // step gives -1 and then 3. The door must already be in the list, which BuildExits fills only
    // after the InitProp calls.
    int i = ((at + (clockwise ? -steps : steps)) % n + n) % n;
    return *exits[i];
}

void BoardExit::ChangeColor(GameColor color) {
    Config.color = color;
    game_->View().OnExitChanged(*this);
}

void BoardExit::ShowStar() {
    starShown_ = true;
    game_->View().OnExitChanged(*this);
}

void BoardExit::HideEdge() {
    edgeHidden_ = true;
    game_->View().OnExitChanged(*this);
}

void BoardExit::InitProp() {
    if (Config.propType == LevelExitProp::Normal) return;
    std::unique_ptr<IExitProp> prop = ExitPropRegistry::Create(Config.propType);
    if (!prop)
        throw LevelFormatError(std::string("door kind ") + ExitKindName(Config.propType) +
                               " is not available yet");
    // The door owns the kind before Init runs, so Init can already reach it through the door. The
    // raw pointer outlives the move because only the owner changes.
    IExitProp* raw = prop.get();
    SetProp(std::move(prop));
    raw->Init(*this, Config.propValue);
}

// Barriers pile up beside the door's own kind, while any other kind replaces the one held before.
void BoardExit::SetProp(std::unique_ptr<IExitProp> prop) {
    if (prop->PropType() == LevelExitProp::MoveDoor2)
        barriers_.push_back(std::move(prop));
    else
        exitProp_ = std::move(prop);
}

// Hands ownership to the caller, so a barrier can be given to another door; null means it does not
// stand here.
std::unique_ptr<IExitProp> BoardExit::RemoveMoveDoorProp(IExitProp* prop) {
    auto it = std::find_if(barriers_.begin(), barriers_.end(),
                           [&](const auto& b) { return b.get() == prop; });
    if (it == barriers_.end()) return nullptr;
    std::unique_ptr<IExitProp> out = std::move(*it);
    barriers_.erase(it);
    return out;
}

// The door's own kind hides its barriers. A door with nothing but barriers reports their kind, so
// PlaceBarrier no longer takes it for a Normal one.
LevelExitProp BoardExit::PropType() const {
    if (exitProp_) return exitProp_->PropType();
    if (!barriers_.empty()) return barriers_.front()->PropType();
    return LevelExitProp::Normal;
}

bool BoardExit::CheckReturn(BoardBox& box) {
    if (box.Color() != Config.color) return false;
    if (exitProp_ && !exitProp_->CanExit(box)) return false;
    for (auto& b : barriers_)
        if (!b->CanExit(box)) return false;
    if (IsStarKind(box.Prop())) {
        LevelExitProp t = PropType();
        if (t != LevelExitProp::Star && t != LevelExitProp::AutomaticStar) return false;
    }
    // A first value of 1 bars the Up and Down doors, 2 bars the Left and Right ones, and other
    // values bar neither.
    if (IsArrowKind(box.Prop()) && !box.PropValue().empty()) {
        int axis = box.PropValue()[0];
        bool horizontal =
            Config.direction == LevelDirection::Up || Config.direction == LevelDirection::Down;
        if (axis == 1 && horizontal) return false;
        if (axis == 2 && !horizontal) return false;
    }
    auto blockedAt = [&](int column) {
        int n = 0;
        for (auto& b : barriers_)
            if (b->GetObsIndex() == column) ++n;
        return n;
    };
    return PassesBand(game_->Data(), box, startNode_, dir1_, dir2_, Config.width, size_, blockedAt);
}

// Crosses off the box's cells while walking the band column by column from the edge inwards. Cells
// left over at the end lie outside the band, so a box wider than the door is refused.
bool BoardExit::PassesBand(const DravelinGameData& data, BoardBox& box, Vec2i start, Vec2i dir1,
                           Vec2i dir2, int width, int depth,
                           const std::function<int(int)>& blockedAt) {
    std::vector<Vec2i> cells = box.CellsNow();
    auto has = [&](Vec2i q) { return std::find(cells.begin(), cells.end(), q) != cells.end(); };
    bool contact = false;
    // Without contact with the first row, a box deep in the board with a clear path would leave
    // from where it stands.
    for (int i = 0; i < width && !contact; ++i) contact = has(start + dir1 * i);
    if (!contact) return false;
    for (int i = 0; i < width; ++i) {
        int blocked = blockedAt ? blockedAt(i) : 0;
        for (int j = 0; j < depth; ++j) {
            Vec2i q = start + dir1 * i + dir2 * j;
            auto it = std::find(cells.begin(), cells.end(), q);
            if (it != cells.end()) {
                // The box cell is tested before its own node can raise the count, so an obstacle
                // stops only cells deeper in the column. A box cell at depth 0 with an obstacle at
                // depth 1 passes; the other way round fails. A barrier counts from the start and
                // stops the whole column.
                if (blocked > 0) return false;
                cells.erase(it);
            }
            if (!data.NodeIsFree(q, box.Color())) ++blocked;
        }
    }
    return cells.empty();
}

// True means the box could still use this door. The caller has already matched the colour, and the
// way to the door is not looked at.
bool BoardExit::CheckFail(BoardBox& box) {
    if (!box.CanXMove() && !box.CanYMove()) return false;
    int w = Config.width;
    if (exitProp_) {
        switch (exitProp_->PropType()) {
            case LevelExitProp::SizeChange:
                w = exitProp_->Width();
                break;
            case LevelExitProp::SizeColorChange:
                // CheckExitFail admits the colours the kind's CheckColor accepts, so the door's
                // present colour is compared here.
                if (box.Color() != Config.color) return false;
                w = exitProp_->Width();
                break;
            default:
                if (!exitProp_->CanExit(box)) return false;
        }
    }
    for (auto& b : barriers_)
        if (!b->CanExit(box)) return false;
    if (!barriers_.empty()) {
        std::vector<int> obs;
        for (auto& b : barriers_) obs.push_back(b->GetObsIndex());
        std::sort(obs.begin(), obs.end());
        // The usable width is the widest gap before, between or after the barriers. With width 5
        // and one barrier at column 1 the gaps are 1 and 3, so w is 3.
        w = obs.front();
        for (size_t k = 0; k + 1 < obs.size(); ++k) w = std::max(w, obs[k + 1] - obs[k] - 1);
        w = std::max(w, Config.width - 1 - obs.back());
    }
    switch (Config.direction) {
        case LevelDirection::Up:
        case LevelDirection::Down:
            return w >= box.Size().x;
        case LevelDirection::Left:
        case LevelDirection::Right:
            return w >= box.Size().y;
        default:
            return true;
    }
}

template <class F>
void BoardExit::EachProp(F f) {
    if (exitProp_) f(*exitProp_);
    // A barrier may move to another door while it hears an event: walk a snapshot.
    std::vector<IExitProp*> snapshot;
    // These pointers survive a barrier's move to another door, but a barrier destroyed during the
    // walk would leave one dangling.
    for (auto& b : barriers_) snapshot.push_back(b.get());
    for (IExitProp* b : snapshot) f(*b);
}

void BoardExit::OnOtherBoxExit(BoardBox& box, bool isRealExit, bool isExitOrItem4) {
    EachProp([&](IExitProp& p) { p.OnOtherBoxExit(box, isRealExit, isExitOrItem4); });
}

void BoardExit::OnOtherBoxExitAnime(GameColor color, bool isExitOrItem4) {
    EachProp([&](IExitProp& p) { p.OnOtherBoxExitAnimeEnd(color, isExitOrItem4); });
}

void BoardExit::OnItem4End(GameColor color) {
    EachProp([&](IExitProp& p) { p.OnItem4End(color); });
}

void BoardExit::OnGameRevive(GameFailType type) {
    EachProp([&](IExitProp& p) { p.OnGameRevive(type); });
}

/*
 * Keeps one box of the board: its shape cells, the pieces in them, its state flags and the
 * components that give its kind its behaviour. Construction takes the shape from the catalog,
 * InitProp adds the components and InitPieces marks the pieces. Questions and events then go
 * through the component list in order, and the answers are combined into one. While isLock_ is
 * set, the box refuses every question and passes on no event except UnLock.
 */
#include "game/model/BoardBox.h"

#include "game/model/BoardCopy.h"
#include "game/model/BoardGame.h"
#include "game/model/BoxKindTable.h"
#include "game/model/BoxPropRegistry.h"

BoardBox::BoardBox(BoardGame& game, LevelBoxConfig config, int index, Vec2i pos)
    : Pos(pos), Position(CellCentre(pos)), game_(&game), config_(std::move(config)), index_(index) {
    const BoxShape* shape = ShapeCatalog::Get().Find(config_.id);
    // A level naming an unknown shape fails here as a format error, which the level start catches
    // and logs as a rejected level.
    if (!shape) throw LevelFormatError("box shape " + std::to_string(config_.id) + " is unknown");
    cells_ = shape->cells;
    for (const BoxOffset& o : cells_) offsets_.push_back(o.pos);
    size_ = ShapeSize(offsets_);
}

// Copies the box into another board: plain state is copied, while each component is cloned and
// attached to this box. Note records each old and new component as a pair, and a component that
// cannot be cloned stops the copy with an exception.
BoardBox::BoardBox(const BoardBox& other, BoardCopy& copy)
    : Pos(other.Pos),
      Position(other.Position),
      Visible(other.Visible),
      game_(&copy.Game()),
      config_(other.config_),
      index_(other.index_),
      cells_(other.cells_),
      offsets_(other.offsets_),
      size_(other.size_),
      canSelect_(other.canSelect_),
      isExit_(other.isExit_),
      isLock_(other.isLock_) {
    for (const auto& p : other.props_) {
        std::unique_ptr<IBoxProp> clone = p->Clone();
        if (!clone) throw std::logic_error("board copy: a box component that cannot be copied");
        clone->SetBox(*this);
        copy.Note(p.get(), clone.get());
        props_.push_back(std::move(clone));
    }
}

// A separate step from the copying constructor, so it can run once the pairs of the other boxes
// have been noted too.
void BoardBox::RebindProps(const BoardCopy& copy) {
    for (auto& p : props_) p->Rebind(copy);
}

BoardBox::~BoardBox() = default;

void BoardBox::InitProp() {
    // The order of the table becomes the order in which the components are asked and told.
    for (const KindComponent& c : BoxKindTable::ComponentsOf(Prop()))
        AddProp(c.component, BoxKindTable::ValuesFor(c, config_.propValue));
}

void BoardBox::InitPieces() {
    using K = LevelBoxProp;
    K kind = Prop();
    auto rewrite = [&](K prop, const std::vector<int>& values) { ChangePieceProp(prop, values); };
    // Combined kinds give their pieces the simple kind and the first value only: DoubleFrozen with
    // values {2, 30} marks its pieces Double with {2}, and an empty list gives {0}. Kinds not
    // listed below leave the catalog's pieces as they are.
    auto first = [&] { return std::vector<int>{PropValue().empty() ? 0 : PropValue()[0]}; };
    switch (kind) {
        case K::Arrow:
        case K::Double:
        case K::Star:
        case K::ArrowStar:
        case K::ColorChange:
            rewrite(kind, PropValue());
            break;
        case K::DoubleChain:
        case K::DoubleFrozen:
        case K::DoubleRope:
            rewrite(K::Double, first());
            break;
        case K::ArrowKey:
        case K::ArrowScissors:
        case K::ArrowBoom:
        case K::ArrowFrozen:
        case K::ArrowHide:
        case K::ArrowBoom2:
            rewrite(K::Arrow, first());
            break;
        default:
            break;
    }
}

void BoardBox::AddProp(int component, const std::vector<int>& value) {
    std::unique_ptr<IBoxProp> prop = BoxPropRegistry::Create(component);
    if (!prop)
        throw LevelFormatError(std::string("box kind ") + BoxKindName(Prop()) +
                               " is not available yet (component BoxProp" +
                               std::to_string(component) + ")");
    SetProp(std::move(prop), value);
}

void BoardBox::SetProp(std::unique_ptr<IBoxProp> prop, const std::vector<int>& value) {
    // The component joins the list before its Init runs, so it is already part of the box if Init
    // asks the box something.
    props_.push_back(std::move(prop));
    props_.back()->Init(*this, value);
}

void BoardBox::UnLock() {
    // The lock goes first, so a component that questions the box from OnUnlock gets a real answer
    // instead of the locked refusal.
    isLock_ = false;
    for (auto& p : props_) p->OnUnlock();
}

// Stops at the first refusal, so later components are not asked and must not count on being
// called. A box without components agrees.
template <class F>
bool BoardBox::AskUntilFalse(F f) {
    if (isLock_) return false;
    for (auto& p : props_)
        if (!f(*p)) return false;
    return true;
}

template <class F>
bool BoardBox::AskAll(F f) {
    if (isLock_) return false;
    bool all = true;
    // The call stands before "&& all" so that every component is reached even after a refusal:
    // answers true, false, true make three calls and return false. Swapping the operands would
    // leave the third out, and with it whatever its OnItem call does.
    for (auto& p : props_) all = f(*p) && all;
    return all;
}

bool BoardBox::TrySelect() {
    return AskUntilFalse([](IBoxProp& p) { return p.TrySelect(); });
}
bool BoardBox::CanXMove() {
    return AskUntilFalse([](IBoxProp& p) { return p.CanXMove(); });
}
bool BoardBox::CanYMove() {
    return AskUntilFalse([](IBoxProp& p) { return p.CanYMove(); });
}
bool BoardBox::CanExit() {
    return AskUntilFalse([](IBoxProp& p) { return p.CanExit(); });
}
bool BoardBox::CanItem2Applied() {
    return AskAll([](IBoxProp& p) { return p.CanItem2Applied(); });
}
bool BoardBox::OnItem2Applied() {
    return AskAll([](IBoxProp& p) { return p.OnItem2Applied(); });
}
bool BoardBox::CanItem3Applied() {
    return AskAll([](IBoxProp& p) { return p.CanItem3Applied(); });
}
bool BoardBox::OnItem3Applied() {
    return AskAll([](IBoxProp& p) { return p.OnItem3Applied(); });
}
bool BoardBox::CanItem4Applied() {
    return AskAll([](IBoxProp& p) { return p.CanItem4Applied(); });
}
bool BoardBox::OnItem4Applied() {
    return AskAll([](IBoxProp& p) { return p.OnItem4Applied(); });
}

int BoardBox::PropCount() {
    // A locked box answers a fixed 999 without asking its components; an unlocked one without
    // components counts 0.
    if (isLock_) return 999;
    int sum = 0;
    for (auto& p : props_) sum += p->PropCount();
    return sum;
}

void BoardBox::OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit) {
    if (isLock_) return;
    for (auto& p : props_) p->OnOtherBoxExit(box, realExit, isExit);
}

void BoardBox::OnGameRevive(GameFailType type) {
    if (isLock_) return;
    for (auto& p : props_) p->OnGameRevive(type);
}

// A box inside a crate is not on the board: its bomb does not tick.
void BoardBox::OnFrame(float dt) {
    if (isLock_) return;
    for (auto& p : props_) p->OnFrame(dt);
}

void BoardBox::OnExit(bool isRealExit) {
    if (isLock_) return;
    // Both flags change before the components hear of the exit, so they see a box that has already
    // left and can no longer be selected.
    canSelect_ = false;
    isExit_ = true;
    for (auto& p : props_) p->OnBoxExit(isRealExit);
}

void BoardBox::Shake() {
    if (isLock_) return;
    game_->View().OnBoxShake(*this);
}

std::vector<Vec2i> BoardBox::CellsNow() const {
    // Works from Position and not from Pos, so the cells follow where the box is now. An anchor of
    // (2, 3) with offsets (0, 0) and (1, 0) gives (2, 3) and (3, 3).
    Vec2i anchor = game_->Data().Vector3ToNode(Position, true);
    std::vector<Vec2i> cells;
    cells.reserve(offsets_.size());
    for (Vec2i o : offsets_) cells.push_back(anchor + o);
    return cells;
}

// The reference points into this box and shows later changes by ChangePieceProp. An offset outside
// the shape gives a shared empty list, so callers can ask for its size without a check.
const std::vector<BombPiece>& BoardBox::GetBombPieces(Vec2i offset) const {
    static const std::vector<BombPiece> kNone;
    for (const BoxOffset& o : cells_)
        if (o.pos == offset) return o.pieces;
    return kNone;
}

// Rewrites the box's own cells, copied from the shape when it was built, so other boxes of the
// same shape keep theirs.
void BoardBox::ChangePieceProp(LevelBoxProp prop, const std::vector<int>& value) {
    for (BoxOffset& o : cells_)
        for (BombPiece& p : o.pieces) {
            p.prop = prop;
            p.propValue = value;
        }
}

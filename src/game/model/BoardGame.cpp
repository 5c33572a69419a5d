/*
 * Runs one level: builds the board from its config, moves the held boxes, lets them leave through
 * doors and decides win, failure and revival. SelectBox lifts a linked group, DragStep or PlayMove
 * shifts it, CheckExits offers it to the doors, and OnBoxExit spreads the news of a leave to
 * boxes, links, woods and doors before testing for a win. Tick drives the clocks. The methods
 * share data_, whose cells must not hold the boxes listed in held_, and boxes are referred to by
 * their index in data_.Boxes. The view is told of changes but decides nothing here.
 */
#include "game/model/BoardGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "game/model/BoardCopy.h"
#include "game/model/BoxColorChange.h"
#include "game/model/BoxKindTable.h"
#include "game/model/BoxPropRegistry.h"
#include "game/model/ExitMoveDoor2.h"

namespace {

// A do-nothing view shared by the boards without one, so view_ can be called without a null test.
IBoardView& NullView() {
    static IBoardView view;
    return view;
}

// Refuses, before anything is built, a level that needs a kind we cannot play.
void CheckKindsBuilt(const LevelConfig& c, const std::string& file) {
    auto fail = [&](const std::string& field, const std::string& what) {
        throw LevelFormatError(file + ": " + field + ": " + what);
    };
    // Looks at the components of a kind and not the kind itself, so one component absent from the
    // registry refuses the level. The index in the message counts from 0.
    for (size_t i = 0; i < c.boxes.size(); ++i) {
        LevelBoxProp kind = c.boxes[i].propType;
        for (const KindComponent& part : BoxKindTable::ComponentsOf(kind))
            if (!BoxPropRegistry::Has(part.component))
                fail("boxes[" + std::to_string(i) + "].propType",
                     std::string("box kind ") + BoxKindName(kind) + " is not available yet");
    }
}

bool IsHorizontalDoor(LevelDirection d) {
    return d == LevelDirection::Up || d == LevelDirection::Down;
}

}  // namespace

// The order matters: barriers need the finished door list, links look up boxes by cell, and woods
// come last so that crates are put down after those lookups.
BoardGame::BoardGame(const LevelConfig& config, const std::string& fileName, IBoardView* view)
    : config_(config), fileName_(fileName), data_(config), view_(&NullView()) {
    CheckKindsBuilt(config_, fileName_);
    BuildExits();
    BuildBoxes();
    BuildLinks();
    for (int x = 0; x < data_.LevelSize.x; ++x)
        for (int y = 0; y < data_.LevelSize.y; ++y)
            if (data_.Node({x, y}).ColorObstacle) data_.ColorObstacles.push_back({x, y});
    BuildWoods();
    // The real view is set only now, so it gets no OnBoxCreated for the boxes built above.
    SetView(view);
}

BoardGame::BoardGame(const BoardGame& other, IBoardView* view)
    : addTime_(other.addTime_),
      config_(other.config_),
      fileName_(other.fileName_),
      data_(other.config_),
      view_(&NullView()),
      failType_(other.failType_) {
    // Held boxes are lifted off their cells, and delayed work may capture the old board, so
    // neither can be carried over.
    if (!other.held_.empty() || !other.delayed_.empty() || !other.pendingRemovals_.empty())
        throw std::logic_error("board copy: the board is in motion");
    data_.CopyStateOf(other.data_);
    BoardCopy copy(*this);
    for (const auto& e : other.data_.Exits)
        data_.Exits.push_back(std::make_unique<BoardExit>(*e, *this));
    for (const auto& b : other.data_.Boxes)
        data_.Boxes.push_back(std::make_unique<BoardBox>(*b, copy));
    for (const auto& l : other.links_) {
        links_.push_back(l->Clone(*this));
        copy.Note(l.get(), links_.back().get());
    }
    // The active links point into links_, so the clones must be noted before their counterparts
    // can be looked up.
    for (IBoxLink* l : other.activeLinks_) activeLinks_.push_back(copy.Link(l));
    for (const auto& w : other.data_.Woods)
        data_.Woods.push_back(std::make_unique<BoardWood>(*w, copy));
    // Rebinding waits until the boxes and links exist, since a pointer may lead to one made later
    // than its holder.
    for (auto& b : data_.Boxes) b->RebindProps(copy);
    for (auto& l : links_) l->Rebind(copy);
    SetView(view);
}

BoardGame::~BoardGame() = default;

void BoardGame::SetView(IBoardView* view) {
    view_ = view ? view : &NullView();
}

void BoardGame::BuildExits() {
    using D = LevelDirection;
    std::vector<std::unique_ptr<BoardExit>> bottom, right, top, left;
    // Around the board from the bottom-left corner: bottom left to right,
    // right upwards, top right to left, left downwards; ties keep file order.
    auto insert = [](std::vector<std::unique_ptr<BoardExit>>& list, std::unique_ptr<BoardExit> exit,
                     auto before) {
        // Doors at x 3 and then 1 on the bottom edge end up as 1, 3: the second record finds the
        // first one as the door it must precede. The resulting order is the one Neighbour steps
        // through and CheckExits asks in.
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const auto& other) { return before(*exit, *other); });
        list.insert(it, std::move(exit));
    };
    for (const LevelExitConfig& record : config_.exits) {
        // These records describe barriers, not doors; BuildBarriers puts them on the doors once
        // the list is complete.
        if (record.propType == LevelExitProp::MoveDoor2) continue;
        auto exit = std::make_unique<BoardExit>(*this, record);
        exit->InitProp();
        switch (record.direction) {
            case D::Down:
                insert(bottom, std::move(exit), [](const BoardExit& a, const BoardExit& b) {
                    return a.WorldPos.x < b.WorldPos.x;
                });
                break;
            case D::Right:
                insert(right, std::move(exit), [](const BoardExit& a, const BoardExit& b) {
                    return a.WorldPos.y < b.WorldPos.y;
                });
                break;
            case D::Up:
                insert(top, std::move(exit), [](const BoardExit& a, const BoardExit& b) {
                    return a.WorldPos.x > b.WorldPos.x;
                });
                break;
            default:
                insert(left, std::move(exit), [](const BoardExit& a, const BoardExit& b) {
                    return a.WorldPos.y > b.WorldPos.y;
                });
                break;
        }
    }
    for (auto* list : {&bottom, &right, &top, &left})
        for (auto& e : *list) data_.Exits.push_back(std::move(e));
    BuildBarriers();
}

void BoardGame::BuildBarriers() {
    for (const LevelExitConfig& record : config_.exits) {
        if (record.propType != LevelExitProp::MoveDoor2) continue;
        // One record can land on several doors. The placements are worked out before any barrier
        // of that record is added, so it does not hinder itself.
        for (const BarrierPlacement& at : PlaceBarrier(data_.Exits, record)) {
            BoardExit& door = *data_.Exits[at.exit];
            auto barrier = std::make_unique<ExitMoveDoor2>();
            ExitMoveDoor2* raw = barrier.get();
            // The door takes the barrier over before Init, and raw stays valid through the move.
            door.SetProp(std::move(barrier));
            raw->Init(door, record.propValue);
            raw->SetIndex(at.index);
        }
    }
}

// Finds the doors whose band holds the barrier's cell, with the column it stands in, and changes
// nothing. Doors with a kind or a barrier are passed over.
std::vector<BarrierPlacement> BoardGame::PlaceBarrier(
    const std::vector<std::unique_ptr<BoardExit>>& exits, const LevelExitConfig& barrier) {
    std::vector<BarrierPlacement> out;
    for (size_t i = 0; i < exits.size(); ++i) {
        const BoardExit& door = *exits[i];
        if (door.PropType() != LevelExitProp::Normal) continue;
        const LevelExitConfig& c = door.Config;
        float vx = static_cast<float>(barrier.pos.x - c.pos.x);
        float vy = static_cast<float>(barrier.pos.y - c.pos.y);
        float f = std::sqrt(vx * vx + vy * vy);
        // Only distances inside the band: a distance equal to the width is the
        // neighbouring door's first cell.
        if (f >= static_cast<float>(c.width)) continue;
        // Makes the offset a direction of length 1. A barrier on the door's first cell has no
        // direction, and zero avoids a division by zero.
        if (f > 0.00001f)
            vx /= f, vy /= f;
        else
            vx = vy = 0;
        bool horizontal = IsHorizontalDoor(c.direction);
        float along = horizontal ? vx : vy;
        // Only a barrier ahead along the door's edge counts: one behind the first cell gives -1,
        // one at a right angle 0. The first cell itself passes because f is 0.
        if (f > 0.1f && along < 0.9f) continue;
        int h = static_cast<int>(f);
        bool flip = (c.direction == LevelDirection::Down || c.direction == LevelDirection::Right)
                        ? barrier.propValue == 1
                        : barrier.propValue != 1;
        // With width 4 and a distance of 2 the column is 2, or 4 - 1 - 2 = 1 when counted from the
        // other end.
        out.push_back({static_cast<int>(i), flip ? c.width - 1 - h : h});
    }
    return out;
}

void BoardGame::BuildBoxes() {
    for (LevelBoxConfig& record : config_.boxes) {
        // The colour is written into config_ itself, so the boxes made below take it over, and so
        // does a copied board's config.
        if (IsForcedGrayKind(record.propType)) record.color = GameColor::GRAY;
        // Gray boxes need not leave; OnBoxExit adds this count to the boxes that left when it
        // tests for a win.
        if (record.color == GameColor::GRAY) ++data_.GrayBoxCount;
    }
    // Positions in the level count from 1, cells on the board from 0.
    for (const LevelBoxConfig& record : config_.boxes) CreateBox(record, record.pos - Vec2i{1, 1});
}

// The index must equal the box's place in data_.Boxes, because cells, links and held boxes use it
// as a subscript. Boxes are therefore only appended. The box is not yet in the list while InitProp
// and InitPieces run, so they cannot find it there.
BoardBox& BoardGame::CreateBox(const LevelBoxConfig& config, Vec2i pos) {
    int index = static_cast<int>(data_.Boxes.size());
    auto box = std::make_unique<BoardBox>(*this, config, index, pos);
    box->InitProp();
    box->InitPieces();
    data_.OnBoxDown(index, pos, box->Offsets());
    data_.Boxes.push_back(std::move(box));
    BoardBox& b = *data_.Boxes.back();
    view_->OnBoxCreated(b);
    return b;
}

void BoardGame::BuildLinks() {
    for (const LevelLinkConfig& record : config_.links) {
        Vec2i a = record.pos - Vec2i{1, 1};
        BoardBox* first = data_.BoxAt(a);
        // The partner is whatever box covers the neighbouring cell; a link with an empty end is
        // dropped without an error.
        BoardBox* second = data_.BoxAt(a + DirectionStep(record.direction));
        if (!first || !second) continue;
        std::unique_ptr<IBoxLink> link;
        if (record.unlockCount != 0)
            link = std::make_unique<BoxLink2>(*this);
        else
            link = std::make_unique<BoxLink>(*this);
        link->Init(first->Index(), second->Index(), record);
        // links_ owns the link for the life of the board, while activeLinks_ lists those still in
        // force. A removed link thus stays a valid pointer.
        activeLinks_.push_back(link.get());
        links_.push_back(std::move(link));
    }
    InitLink();
}

void BoardGame::BuildWoods() {
    if (!config_.woods) return;
    for (const LevelWoodConfig& record : *config_.woods) {
        Vec2i c = record.pos - Vec2i{1, 1};
        // A record with a type other than 0 becomes a box of its own that can be moved; the others
        // become woods that cover cells.
        if (record.type != 0) {
            LevelBoxConfig crate;
            crate.id = record.id;
            crate.color = GameColor::NONE;
            // The position is already counted from 0 here, unlike in the config's box records, so
            // CreateBox gets it without the usual shift.
            crate.pos = c;
            crate.propType = LevelBoxProp::MoveWood;
            crate.propValue = {record.unlockCount};
            CreateBox(crate, c);
            continue;
        }
        int index = static_cast<int>(data_.Woods.size());
        auto wood = std::make_unique<BoardWood>(*this, record, index, c);
        wood->Cover(data_);
        data_.Woods.push_back(std::move(wood));
    }
}

// Rebuilds the partner lists from the active links, in both directions and without duplicates.
// Links 0-1 and 1-2 give 0: [1], 1: [0, 2], 2: [1].
void BoardGame::InitLink() {
    data_.Links.clear();
    auto add = [](std::vector<int>& list, int v) {
        if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
    };
    for (IBoxLink* link : activeLinks_) {
        int a = link->BoxIndex1(), b = link->BoxIndex2();
        add(data_.Links[a], b);
        add(data_.Links[b], a);
    }
}

// Only notes the link, since it may report itself while activeLinks_ is being walked. Until
// FlushLinkRemovals runs the group still holds together, though the view is told at once.
void BoardGame::OnLinkRemove(IBoxLink& link) {
    pendingRemovals_.push_back(&link);
    view_->OnLinkRemoved(link);
}

void BoardGame::FlushLinkRemovals() {
    if (pendingRemovals_.empty()) return;
    for (IBoxLink* link : pendingRemovals_) std::erase(activeLinks_, link);
    pendingRemovals_.clear();
    // The partner lists are derived from activeLinks_, so they are rebuilt after the erasure.
    InitLink();
}

// ---- picking and dragging -------------------------------------------------

void BoardGame::AddHeld(BoardBox& box, BoardPoint groundPos) {
    // The first box keeps its distance to the pointer, the others their distance to the first box.
    // BoxMove depends on this difference.
    BoardPoint offset = held_.empty() ? box.Position - groundPos
                                      : box.Position - data_.Boxes[held_.front().box]->Position;
    // Lifting the box frees its cells, so the group does not stand in its own way in TestHeldStep.
    data_.OnBoxUp(box.Index());
    held_.push_back({box.Index(), offset});
    selectBoxesIndex_.push_back(box.Index());
    view_->OnSelectBox(box);
}

bool BoardGame::SelectBox(BoardPoint groundPos) {
    if (data_.State == DravelinGameState::Win || data_.State == DravelinGameState::Fail)
        return false;
    Vec2i cell = data_.Vector3ToNode(groundPos, true);
    BoardBox* box = data_.BoxAt(cell);
    if (!box || !box->CanSelect() || !box->TrySelect()) return false;
    // The whole linked group comes up together; a partner held in a crate
    // keeps the group down, or its cells would be written twice when the crate breaks.
    std::vector<int> group{box->Index()};
    // The list grows while it is walked, which also brings in partners of partners: with links 0-1
    // and 1-2, picking 0 gives 0, 1, 2. The picked box stays in front and leads the drag.
    for (size_t k = 0; k < group.size(); ++k) {
        auto it = data_.Links.find(group[k]);
        if (it == data_.Links.end()) continue;
        for (int p : it->second)
            if (std::find(group.begin(), group.end(), p) == group.end()) group.push_back(p);
    }
    // The whole group is tested before anything is lifted, so a refusal leaves the cells as they
    // were.
    for (int i : group)
        if (data_.Boxes[i]->isLock()) return false;
    // Puts off the periodic win test in Tick; each successful pick starts its three seconds again.
    data_.CheckWinTimer = 3;
    held_.clear();
    selectBoxesIndex_.clear();
    for (int i : group) AddHeld(*data_.Boxes[i], groundPos);
    std::vector<int> picked;
    for (const MoveBox& m : held_) picked.push_back(m.box);
    view_->OnSelected(picked, held_.size() == 1 && box->Color() == GameColor::GRAY);
    // The first pick starts the level clock, which Tick runs down only while Gaming.
    if (data_.State == DravelinGameState::Start) data_.State = DravelinGameState::Gaming;
    return true;
}

void BoardGame::DragStep(BoardPoint pointerGround, float stepTime) {
    if (held_.empty()) return;
    if (data_.State == DravelinGameState::Win || data_.State == DravelinGameState::Fail) {
        // The level can end in the middle of a drag, and the held boxes must go back onto cells.
        OnPointUp();
        return;
    }
    BoxMove(pointerGround + held_.front().offset, stepTime);
}

// Moves the group a part of the way to the pointer. Only the first box is steered; the rest follow
// at their fixed offsets, so the group cannot come apart.
void BoardGame::BoxMove(BoardPoint mouse, float stepTime) {
    if (held_.empty()) return;
    BoardBox& first = *data_.Boxes[held_.front().box];
    BoardPoint p = first.Position;
    Vec2i anchor = data_.Vector3ToNode(p, true);
    BoardPoint c = CellCentre(anchor);
    float dx = mouse.x - c.x, dz = mouse.y - c.y;
    int stepX = dx < 0 ? -1 : 1, stepY = dz < 0 ? -1 : 1;

    HeldStepTest test = TestHeldStep(stepX, stepY);
    bool canX = test.canX, canY = test.canY;
    bool centred = false;
    // Both straight steps are free but the corner cell is not, so going both ways at once would
    // cut the corner. The axis with the stronger pull wins.
    if (canX && canY && !test.diagonalFree) {
        auto nearCentre = [](float v) {
            float frac = v - std::trunc(v);
            return frac > 0.45f && frac < 0.55f;
        };
        if (std::fabs(dx) > std::fabs(dz)) {
            canY = false;
            centred = nearCentre(p.x);
        } else {
            canX = false;
            centred = nearCentre(p.y);
        }
    }

    // On a blocked axis the target is the centre of the present cell, so the box settles there
    // instead of pressing against the obstacle.
    BoardPoint target{canX ? mouse.x : c.x, canY ? mouse.y : c.y};
    // A step of 0.016 s covers 0.4 of the way, and from 0.04 s on the box reaches the target at
    // once unless the cap below cuts it short.
    float f = std::clamp(25.0f * stepTime, 0.0f, 1.0f);
    // Near a cell centre on the axis that stays free, the box is first drawn onto the centre line
    // of the other axis, and the small cap below slows it meanwhile.
    if (centred && !canX) p = p + (BoardPoint{c.x, p.y} - p) * f;
    if (centred && !canY) p = p + (BoardPoint{p.x, c.y} - p) * f;
    BoardPoint next = p + (target - p) * f;
    // Only neighbouring cells were tested, so a step must not pass beyond them. From at most 0.5
    // off the centre, 0.85 more gives 1.35, still short of the next border at 1.5.
    float maxStep = centred ? 0.05f : 0.85f;
    BoardPoint d = next - p;
    float len = d.Length();
    if (len > maxStep) next = p + d * (maxStep / len);

    for (const MoveBox& m : held_) {
        BoardBox& b = *data_.Boxes[m.box];
        b.Position = &b == &first ? next : next + m.offset;
    }
    CheckExits();
}

// Tests the group one cell in x, in y and diagonally. A single blocked cell, or one box that may
// not move on an axis, stops the whole group there. nodes_ is scratch space refilled on each call.
HeldStepTest BoardGame::TestHeldStep(int stepX, int stepY) {
    nodes_.clear();
    bool allX = true, allY = true;
    for (const MoveBox& m : held_) {
        BoardBox& b = *data_.Boxes[m.box];
        Vec2i cell = data_.Vector3ToNode(b.Position, true);
        // A hide kind that cannot leave yet is tested as gray, so colour-dependent cells do not
        // see its real colour.
        GameColor color = IsHideKind(b.Prop()) && !b.CanExit() ? GameColor::GRAY : b.Color();
        for (Vec2i o : b.Offsets()) nodes_.push_back({cell + o, color});
        allX = allX && b.CanXMove();
        allY = allY && b.CanYMove();
    }
    HeldStepTest t{allX, allY, true};
    for (const MoveNode& n : nodes_) {
        t.canX = t.canX && data_.NodeIsFree(n.Pos + Vec2i{stepX, 0}, n.Color);
        t.canY = t.canY && data_.NodeIsFree(n.Pos + Vec2i{0, stepY}, n.Color);
        t.diagonalFree = t.diagonalFree && data_.NodeIsFree(n.Pos + Vec2i{stepX, stepY}, n.Color);
    }
    return t;
}

// Offers the held boxes to the doors in list order and returns how many left.
int BoardGame::CheckExits() {
    int left = 0;
    for (auto& exit : data_.Exits) {
        for (size_t k = 0; k < held_.size();) {
            BoardBox& box = *data_.Boxes[held_[k].box];
            if (!box.CanExit() || !exit->CheckReturn(box)) {
                // k advances only when the box stays; after an erase the next box has moved into
                // its place.
                ++k;
                continue;
            }
            // The box comes off the held list before the events, so that OnPointUp does not put it
            // back on its cells.
            held_.erase(held_.begin() + static_cast<long>(k));
            // The remaining partners must not pull a departed box up again at the next pick.
            for (auto& [index, partners] : data_.Links) std::erase(partners, box.Index());
            box.Pos = {static_cast<int>(box.Position.x), static_cast<int>(box.Position.y)};
            // The view is told while Position is still the live one, before it snaps to the cell
            // centre.
            view_->OnBoxLeave(*exit, box);
            box.Position = CellCentre(box.Pos);
            OnBoxExit(box, {true, true, true});
            ++left;
        }
    }
    if (left > 0) {
        // The drag ends even if partners remain, because their offsets were measured from a first
        // box that may be gone.
        OnPointUp();
        ++data_.OperationSteps;
    }
    return left;
}

// Drops the held boxes onto the cells they are nearest to and gives those cells back to the board.
// With nothing held it does nothing, so a second call does no harm.
void BoardGame::OnPointUp() {
    if (held_.empty()) return;
    bool counted = false;
    for (const MoveBox& m : held_) {
        BoardBox& box = *data_.Boxes[m.box];
        // A held box that left meanwhile (a crate that broke) takes no cells.
        if (box.IsExit()) continue;
        Vec2i cell = data_.Vector3ToNode(box.Position, true);
        // A dropped group counts as one step however many of its boxes moved, and a box put back
        // on its old cell counts none.
        if (!counted && cell != box.Pos) {
            ++data_.OperationSteps;
            counted = true;
        }
        box.Pos = cell;
        box.Position = CellCentre(cell);
        view_->OnBoxPlaced(box);
        data_.OnBoxDown(box.Index(), cell, box.Offsets());
    }
    held_.clear();
    view_->OnSelectEnd();
}

// Plays a move in whole cells, without pointer or frame time, through the same pick, step and
// leave rules as a drag. Drops made before a failure are not undone; out.ok then stays false and
// out.left stays empty.
MovePlayed BoardGame::PlayMove(const BoardMove& move) {
    MovePlayed out;
    if (move.box < 0 || move.box >= static_cast<int>(data_.Boxes.size())) return out;
    BoardBox& box = *data_.Boxes[static_cast<size_t>(move.box)];
    std::vector<bool> goneBefore;
    for (const auto& b : data_.Boxes) goneBefore.push_back(b->IsExit());
    bool ended = false;  // a box left: the drag ended there
    for (Vec2i stop : move.Stops()) {
        // Stops left over after the box has gone make the move fail.
        if (ended || box.IsExit() || box.Offsets().empty()) return out;
        Vec2i d = stop - box.Pos;
        if (d.x != 0 && d.y != 0) return out;  // not a straight stretch
        // The anchor may not be covered by the shape, so the box is picked at a cell it really
        // has. If another box answers there, that one is put down again. held_.front() is read
        // only after a successful pick.
        if (!SelectBox(CellCentre(box.Pos + box.Offsets().front())) ||
            held_.front().box != move.box) {
            OnPointUp();
            return out;
        }
        // A stretch of (-3, 0) becomes the step (-1, 0) taken three times.
        Vec2i step{d.x > 0 ? 1 : d.x < 0 ? -1 : 0, d.y > 0 ? 1 : d.y < 0 ? -1 : 0};
        int cells = std::abs(d.x) + std::abs(d.y);
        // A box that leaves where it stands is tested once, as after one drag step.
        if (cells == 0) ended = CheckExits() > 0;
        for (int k = 0; k < cells && !ended; ++k) {
            // The axis at rest gets a 1 only because the test wants a direction; its answer is not
            // read.
            HeldStepTest t = TestHeldStep(step.x ? step.x : 1, step.y ? step.y : 1);
            if (step.x ? !t.canX : !t.canY) {
                OnPointUp();
                return out;
            }
            for (const MoveBox& m : held_)
                data_.Boxes[m.box]->Position =
                    data_.Boxes[m.box]->Position + BoardPoint{float(step.x), float(step.y)};
            // The doors are asked after each cell, so a box can leave halfway along a stretch, as
            // it would in a drag.
            ended = CheckExits() > 0;
        }
        OnPointUp();
        ++out.drops;
    }
    // Lists partners and other boxes that went because of this move too, not just the box moved.
    for (size_t i = 0; i < data_.Boxes.size(); ++i)
        if (data_.Boxes[i]->IsExit() && !goneBefore[i]) out.left.push_back(static_cast<int>(i));
    out.ok = box.IsExit() || box.Pos == move.target;
    return out;
}

// ---- leaving --------------------------------------------------------------

void BoardGame::OnBoxExit(BoardBox& box, ExitFlags flags) {
    if (!box.IsExit()) {
        box.OnExit(flags.isRealExit);
        if (box.Color() != GameColor::GRAY) ++data_.ExitBoxCount;
        view_->OnBoxExit(box, flags);
        // Walking by index stays valid if a listener calls CreateBox and the list grows.
        for (size_t i = 0; i < data_.Boxes.size(); ++i) {
            BoardBox& other = *data_.Boxes[i];
            if (!other.IsExit()) other.OnOtherBoxExit(box, flags.isRealExit, flags.isExit);
        }
        // A copy is walked so that a change of activeLinks_ during the events cannot upset the
        // loop; links_ keeps the pointers alive.
        std::vector<IBoxLink*> links = activeLinks_;
        for (IBoxLink* link : links) link->OnBoxExit(box.Index(), flags.isRealExit);
        for (auto& wood : data_.Woods) wood->OnOtherBoxExit(&box, flags.isRealExit);
        for (auto& exit : data_.Exits) {
            exit->OnOtherBoxExit(box, flags.isRealExit, flags.isExitOrItem4);
            // When the flag is not set, the doors get the end of the animation at once. Otherwise
            // it is left to OnBoxExitAnimeEnd, which passes true.
            if (!flags.isExitOrItem4) exit->OnOtherBoxExitAnime(box.Color(), false);
        }
        // Keys and scissors that left with a visible box are banked for the
        // chains and ropes that open later, also when a taker used them just now.
        if (box.Visible)
            for (auto& p : box.Props()) {
                // Scissors are banked by colour, keys only as a number, which is how the two
                // CheckUndeserved methods hand them out.
                if (IsScissorsKind(box.Prop()))
                    if (IKeyHolder* s = p->AsScissors())
                        data_.UndeservedScissors.push_back(s->KeyColor());
                if (IsKeyKind(box.Prop()) && p->AsKey()) ++data_.UndeservedKeyNum;
            }
    }
    // With four boxes, one of them gray, the third coloured box to leave wins.
    if (data_.ExitBoxCount + data_.GrayBoxCount >= static_cast<int>(data_.Boxes.size())) GameWin();
}

void BoardGame::OnBoxExitAnimeEnd(BoardBox& box) {
    for (auto& exit : data_.Exits) exit->OnOtherBoxExitAnime(box.Color(), true);
}

// The view is told only when the queue was empty, so several pieces of work share one call to
// RunDelayedWork.
void BoardGame::DelayOneFrame(std::function<void()> work) {
    bool first = delayed_.empty();
    delayed_.push_back(std::move(work));
    if (first) view_->OnDelayedWork();
}

void BoardGame::RunDelayedWork() {
    // The queue is emptied before the work runs. Work added meanwhile waits for the next run, and
    // the view is told of it again.
    std::vector<std::function<void()>> work = std::move(delayed_);
    delayed_.clear();
    for (auto& w : work) w();
}

// ---- stuck test -----------------------------------------------------------

bool BoardGame::CheckExitFail(GameFailType& failType) {
    using E = LevelExitProp;
    failType = GameFailType::TimesUp;
    for (auto& exit : data_.Exits) {
        E type = exit->PropType();
        for (auto& boxPtr : data_.Boxes) {
            BoardBox& box = *boxPtr;
            if (box.IsExit()) continue;
            // These doors can take colours other than the one they show, so the kind is asked
            // instead of Config.color.
            if (type == E::LoopDoor || type == E::SizeColorChange) {
                if (!exit->GetProp() || !exit->GetProp()->CheckColor(box.Color())) continue;
            } else if (box.Color() != exit->Config.color) {
                continue;
            }
            // Asked after the colour (neither test changes anything): the kinds'
            // answers cost more than a colour compare.
            if (!box.CanXMove() && !box.CanYMove()) continue;
            if (box.Prop() == LevelBoxProp::Curtain && !box.CanExit()) {
                // The curtain is only noted as a reason; another box or door may still show that
                // the level can go on.
                failType = GameFailType::Curtain;
                continue;
            }
            if (exit->CheckFail(box)) return true;
            // A plain door that is too narrow gives no reason, so on its own it cannot fail the
            // level.
            if (!exit->HasProp()) continue;
            switch (type) {
                // A later pair overwrites an earlier reason, except that Automatic does not
                // replace MoveDoor. If a box is too wide for a SizeChange door and nothing else
                // fits, the level fails with SizeChange.
                case E::SizeChange:
                    failType = GameFailType::SizeChange;
                    break;
                case E::MoveDoor:
                    failType = GameFailType::MoveDoor;
                    break;
                case E::LoopDoor:
                    if (exit->Config.color != box.Color()) failType = GameFailType::LoopDoor;
                    break;
                case E::MoveDoor2:
                    failType = GameFailType::MoveDoor2;
                    break;
                case E::SizeColorChange:
                    failType = GameFailType::SizeColorChange;
                    break;
                case E::Automatic:
                case E::AutomaticStar:
                    if (failType != GameFailType::MoveDoor) failType = GameFailType::Automatic;
                    break;
                default:
                    break;
            }
        }
    }
    return failType == GameFailType::TimesUp;
}

void BoardGame::RunStuckTest() {
    if (data_.State != DravelinGameState::Gaming) return;
    GameFailType reason;
    if (!CheckExitFail(reason)) GameFail(reason);
}

// Hands out one banked pair of scissors of this colour and takes it off the list, so it serves a
// single taker.
bool BoardGame::CheckUndeservedScissor(GameColor color) {
    auto it = std::find(data_.UndeservedScissors.begin(), data_.UndeservedScissors.end(), color);
    if (it == data_.UndeservedScissors.end()) return false;
    data_.UndeservedScissors.erase(it);
    return true;
}

bool BoardGame::CheckUndeservedKey() {
    if (data_.UndeservedKeyNum <= 0) return false;
    --data_.UndeservedKeyNum;
    return true;
}

// ---- level flow -----------------------------------------------------------

void BoardGame::Tick(float dt) {
    // Added time is paid in before the countdown, so it can save a level in its last frame. Like
    // the boxes' OnFrame, it also runs while the level is paused.
    RunAddTime(dt);
    // Time bombs keep their own clock (they test whether the level may count down).
    for (size_t i = 0; i < data_.Boxes.size(); ++i)
        if (!data_.Boxes[i]->IsExit()) data_.Boxes[i]->OnFrame(dt);
    bool gaming = data_.State == DravelinGameState::Gaming;
    // An item in use or a pause holds the level clock, the freeze and the periodic win test
    // together.
    if (gaming && (data_.ItemState != DravelinItemState::Normal || data_.PauseCount > 0)) return;
    if (gaming) {
        if (data_.FrozenTimer > 0) {
            // The frame that uses up the freeze takes nothing from the level time, even if it
            // overshoots.
            data_.FrozenTimer -= dt;
        } else {
            data_.Timer -= dt;
            if (data_.Timer <= 0) {
                data_.Timer = 0;
                GameFail(GameFailType::TimesUp);
            }
        }
    }
    if (data_.CheckWinTimer > 0) {
        data_.CheckWinTimer -= dt;
        if (data_.CheckWinTimer <= 0) {
            data_.CheckWinTimer = 3;
            // If the time ran out in this same tick the state is already Fail, and GameWin
            // refuses.
            if (CheckWin()) GameWin();
        }
    }
}

// Reads the boxes themselves instead of the counters used in OnBoxExit, so a box that turned gray
// during play is judged by its present colour.
bool BoardGame::CheckWin() const {
    for (const auto& b : data_.Boxes)
        if (b->Color() != GameColor::GRAY && !b->IsExit()) return false;
    return true;
}

void BoardGame::GameWin() {
    // A failed level cannot be won until GameRevive brings it back to Gaming, and a second win is
    // ignored.
    if (data_.State != DravelinGameState::Start && data_.State != DravelinGameState::Gaming) return;
    data_.State = DravelinGameState::Win;
    view_->OnWin();
}

void BoardGame::GameFail(GameFailType failType) {
    // Two causes in one moment (two bombs at once) fail the level once.
    if (data_.State == DravelinGameState::Fail) return;
    data_.State = DravelinGameState::Fail;
    failType_ = failType;
    view_->OnFail(failType);
}

void BoardGame::GameRevive() {
    if (data_.State != DravelinGameState::Fail) return;
    // After TimesUp the clock stands at 0, so play resumes with 21 seconds; after Boom they come
    // on top of what was left.
    if (failType_ == GameFailType::TimesUp || failType_ == GameFailType::Boom) data_.Timer += 21;
    for (size_t i = 0; i < data_.Boxes.size(); ++i)
        if (!data_.Boxes[i]->IsExit()) data_.Boxes[i]->OnGameRevive(failType_);
    for (auto& exit : data_.Exits) exit->OnGameRevive(failType_);
    // Set after the boxes and doors have heard of the revival, so CanCountdown is still false for
    // them while they react.
    data_.State = DravelinGameState::Gaming;
    ++data_.ReviveCount;
    view_->OnRevive(failType_);
}

// All four must hold: play is running, no item is in use, no freeze is left and nobody has paused.
bool BoardGame::CanCountdown() const {
    return data_.State == DravelinGameState::Gaming &&
           data_.ItemState == DravelinItemState::Normal && data_.FrozenTimer <= 0 &&
           data_.PauseCount <= 0;
}

// Splits the time into small payments that add up to the full amount, the first after 0.7 s and
// the rest 0.1 s apart. 3 gives 1, 1, 1; 12 gives five times 2 and then the remaining 2.
std::vector<AddTimeStep> BoardGame::AddTimeSchedule(int time) {
    std::vector<AddTimeStep> steps;
    if (time <= 0) return steps;
    float wait = 0.7f;
    auto add = [&](int s) {
        steps.push_back({wait, s});
        wait = 0.1f;
    };
    if (time < 5) {
        for (int i = 0; i < time; ++i) add(1);
    } else {
        for (int i = 0; i < 5; ++i) add(time / 5);
        if (time % 5 > 0) add(time % 5);
    }
    return steps;
}

void BoardGame::AddTimeAnim(int time, BoardBox* box, bool showAnime) {
    // The view hears of the amount even when it is zero or less, though no payment is queued then.
    view_->OnAddTime(box, time, showAnime);
    std::vector<AddTimeStep> steps = AddTimeSchedule(time);
    if (!steps.empty()) addTime_.push_back({std::move(steps)});
}

void BoardGame::RunAddTime(float dt) {
    for (AddTimeRun& run : addTime_) {
        run.waited += dt;
        // A long frame may pay several steps, and the unused time is kept: 0.85 s pays the waits
        // of 0.7 and 0.1 and leaves 0.05 for the next.
        while (run.next < run.steps.size() && run.waited >= run.steps[run.next].wait) {
            run.waited -= run.steps[run.next].wait;
            data_.Timer += static_cast<float>(run.steps[run.next].seconds);
            ++run.next;
        }
    }
    // Finished runs are removed only after the loop, so the walk over addTime_ is not disturbed.
    std::erase_if(addTime_, [](const AddTimeRun& r) { return r.next >= r.steps.size(); });
}

void BoardGame::Boom(GameFailType type) {
    // Once one bomb has failed the level, a second finds the state changed and shows no explosion.
    if (data_.State != DravelinGameState::Gaming) return;
    view_->OnBoom(type);
    GameFail(type);
}

void BoardGame::OnItem4Enter() {
    for (auto& b : data_.Boxes)
        if (auto* c = b->FindProp<BoxColorChange>()) c->OnItem4Enter();
}

// Walks by index, so the loop holds even if a component adds a box while it reacts.
void BoardGame::OnItem4Exit(bool isExit) {
    for (size_t i = 0; i < data_.Boxes.size(); ++i)
        if (auto* c = data_.Boxes[i]->FindProp<BoxColorChange>()) c->OnItem4Exit(isExit);
}

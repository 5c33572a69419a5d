/*
 * Places the two moving kinds on their door and makes them jump when the model moves them. Setup
 * sets world position and rotation directly, while OnMoved kills the running sequence and builds a
 * new one in which jump, turn and squash start together. The barrier works out its target through
 * door_, so that pointer must be switched to the new door before anything else.
 */
#include "game/ExitMoveDoorView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/DravelinGameExit.h"
#include "game/model/ExitMoveDoor.h"
#include "game/model/ExitMoveDoor2.h"

namespace {
// "model" grows back to `size` after a squash; the arrow, when there is one, as well.
void Squash(const eng::SequencePtr& s, eng::Transform* part, eng::Vec3 squashed, eng::Vec3 size,
            float down, float up) {
    if (!part) return;
    // The two scalings need a sequence of their own to run one after the other; joined directly to
    // `s` they would start together.
    auto grow = eng::Tween::Sequence();
    grow->Append(eng::DOScale(part, squashed, down));
    grow->Append(eng::DOScale(part, size, up)->SetEase(eng::Ease::OutQuart));
    s->Join(grow);
}
}  // namespace

eng::Vec3 ExitMoveDoorView::GetRotattion(LevelDirection d) {
    switch (d) {
        case LevelDirection::Down:
            return {0, 180, 0};
        case LevelDirection::Left:
            return {0, -90, 0};
        case LevelDirection::Right:
            return {0, 90, 0};
        default:
            return {0, 0, 0};
    }
}

void ExitMoveDoorView::Setup(DravelinGameExit& door, IExitProp& prop) {
    door_ = &door;
    prop_ = &prop;
    auto& lid = static_cast<ExitMoveDoor&>(prop);
    float w = static_cast<float>(door.Model()->Config.width);
    transform()->SetPosition(door.BandPoint(w * 0.5f));
    if (eng::Transform* arrow = Part("arrow"))
        arrow->SetLocalEulerAngles({0, lid.Clockwise() ? 180.0f : 0.0f, 0});
    // Only the model is stretched to the door's width, so the arrow beside it keeps its
    // proportions.
    if (eng::Transform* model = Part("model")) model->SetLocalScale({w, 1, 1});
    transform()->SetEulerAngles(GetRotattion(door.Model()->Config.direction));
}

void ExitMoveDoorView::OnMoved(DravelinGameExit& to) {
    door_ = &to;
    float w = static_cast<float>(to.Model()->Config.width);
    if (sequence_) sequence_->Kill();
    sequence_ = eng::Tween::Sequence();
    sequence_->Append(eng::DOJump(transform(), to.BandPoint(w * 0.5f), 2, 1, 0.7f));
    sequence_->Join(eng::DORotate(transform(), GetRotattion(to.Model()->Config.direction), 0.5f));
    // Squash and regrowth take 0.4 + 0.7 = 1.1 seconds against a jump of 0.7, so the lid is still
    // settling for 0.4 seconds after it lands.
    Squash(sequence_, Part("model"), {w * 0.7f, 1.5f, 1}, {w, 1, 1}, 0.4f, 0.7f);
    Squash(sequence_, Part("arrow"), {1, 1.5f, 1}, {1, 1, 1}, 0.4f, 0.7f);
}

void ExitMoveDoor2View::Setup(DravelinGameExit& door, IExitProp& prop) {
    door_ = &door;
    prop_ = &prop;
    transform()->SetPosition(TargetPosition());
    transform()->SetEulerAngles(GetRotation());
}

eng::Vec3 ExitMoveDoor2View::TargetPosition() const {
    // Adding a half gives the middle of the barrier's cell: index 2 stands at 2.5 along the band.
    return door_->BandPoint(static_cast<float>(prop_->GetObsIndex()) + 0.5f);
}

eng::Vec3 ExitMoveDoor2View::GetRotation() const {
    auto& barrier = static_cast<const ExitMoveDoor2&>(*prop_);
    eng::Vec3 e = door_->transform()->eulerAngles();
    LevelDirection d = door_->Model()->Config.direction;
    bool horizontal = d == LevelDirection::Up || d == LevelDirection::Down;
    // A forward barrier gets a half turn on top of the door's angles on the upper and lower edges,
    // but the negated angles on the side edges, where 90 about y becomes -90. Otherwise only the
    // upper edge negates them.
    if (barrier.IsForward()) return horizontal ? e + eng::Vec3{0, 180, 0} : e * -1.0f;
    return d == LevelDirection::Up ? e * -1.0f : e;
}

void ExitMoveDoor2View::OnMoved(DravelinGameExit& to) {
    door_ = &to;
    if (sequence_) sequence_->Kill();
    sequence_ = eng::Tween::Sequence();
    sequence_->Append(eng::DOJump(transform(), TargetPosition(), 1, 1, 0.7f));
    sequence_->Join(eng::DORotate(transform(), GetRotation(), 0.5f));
    // 0.3 + 0.4 seconds matches the jump's 0.7, so the barrier is back to full size as it lands.
    Squash(sequence_, Part("model"), {0.7f, 1.5f, 1}, {1, 1, 1}, 0.3f, 0.4f);
}

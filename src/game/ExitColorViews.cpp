/*
 * Drives two doors whose colour changes, one by sweeping a band across, the other by trading two
 * strips. Setup poses the parts at once and records the model's change counter. Refresh compares
 * the counter with the recorded value and starts a coroutine only when they differ, so it can be
 * called on every model change. By then the model already holds its new state, so the coroutines
 * read the new colours from it and only the picture lags behind.
 */
#include "game/ExitColorViews.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Shortcuts.h"
#include "game/DravelinGameExit.h"
#include "game/DravelinGameScene.h"
#include "game/DravelinMatRes.h"
#include "game/model/ExitChangeColor.h"
#include "game/model/ExitLoop.h"

namespace {
// A missing renderer is skipped, so callers can pass the result of PartRenderer without testing
// whether the template has that part.
void Paint(eng::MeshRenderer* r, const eng::MaterialPtr& mat) {
    if (r) r->SetSharedMaterial(mat);
}
}  // namespace

// ---- colour-cycling door ---------------------------------------------------

void ExitChangeColorView::Setup(DravelinGameExit& door, IExitProp& prop) {
    door_ = &door;
    prop_ = &prop;
    auto& cc = static_cast<ExitChangeColor&>(prop);
    float w = static_cast<float>(door.Model()->Config.width);
    // For width 3 the right marker stands at 2.88. Sweep reads its start position and the sparks'
    // target from the markers, so this has to be set before the first change.
    if (eng::Transform* r = Part("r")) r->SetLocalPosition({w - 0.12f, 0, 0});
    // Zero width hides the band until a sweep opens it.
    if (eng::Transform* edge = Part("edge")) edge->SetLocalScale({0, 1, 1});
    DravelinMatRes& res = door.Res();
    Paint(PartRenderer("l"), res.GetColorMat(cc.Next()));
    Paint(PartRenderer("r"), res.GetColorMat(cc.Next()));
    Paint(PartRenderer("edge"), res.GetColorMat(cc.Current()));
    doorColor_ = cc.Current();
    shownChanges_ = cc.Changes();
}

void ExitChangeColorView::Refresh() {
    auto& cc = static_cast<ExitChangeColor&>(*prop_);
    if (cc.Changes() == shownChanges_) return;
    // Recorded before the routine starts, so further refreshes during the sweep do not restart it.
    shownChanges_ = cc.Changes();
    // A new change replaces the one in progress.
    StopRoutine(routine_);
    routine_ = StartRoutine(Sweep());
}

eng::Routine ExitChangeColorView::Sweep() {
    auto& cc = static_cast<ExitChangeColor&>(*prop_);
    DravelinMatRes& res = door_->Res();
    GameColor now = cc.Current();
    float w = static_cast<float>(door_->Model()->Config.width);
    // A quarter of a second per cell: a door of width 4 takes 1 second, and its band grows to
    // 3.76.
    float t = w * 0.25f;
    float run = w - 0.24f;
    // The model has turned the side already: a sweep from the right ends on the left.
    const char* fromName = cc.IsLeft() ? "r" : "l";
    const char* toName = cc.IsLeft() ? "l" : "r";
    eng::Transform* from = Part(fromName);
    eng::Transform* edge = Part("edge");
    if (edge && from) {
        // A replaced sweep may have left tweens on the band, and they would pull against the new
        // ones.
        eng::DOKill(edge);
        float x = from->localPosition().x;
        edge->SetLocalPosition({x, edge->localPosition().y, edge->localPosition().z});
        edge->SetLocalScale({0, 1, 1});
        Paint(PartRenderer("edge"), res.GetColorMat(now));
        eng::DOScale(edge, eng::Vec3{run, 1, 1}, t)->SetEase(eng::Ease::Linear);
        // Scaling alone extends the band toward +x. To sweep leftward it also slides by the same
        // distance, with the same time and ease, which keeps its right end in place: at width 3 it
        // goes from 2.88 to 0.12 while growing to 2.76.
        if (cc.IsLeft()) eng::DOLocalMoveX(edge, x - run, t)->SetEase(eng::Ease::Linear);
    }
    // The marker being left takes the following colour at once; the one ahead waits until the
    // front has reached it.
    Paint(PartRenderer(fromName), res.GetColorMat(cc.Next()));
    // Sparks run along with the sweep's front.
    eng::Transform* toMarker = Part(toName);
    eng::Transform* effect = Part("effect");
    auto* sparks = effect ? effect->gameObject()->GetComponent<eng::ParticleSystem>() : nullptr;
    if (sparks && from && toMarker) {
        eng::DOKill(effect);
        eng::Vec3 p = effect->localPosition();
        effect->SetLocalPosition({from->localPosition().x, p.y, p.z});
        eng::DOLocalMoveX(effect, toMarker->localPosition().x, t)->SetEase(eng::Ease::Linear);
        sparks->material = res.GetColorMat(now);
        sparks->Play();
    }
    // With linear motion the front is at the middle after half the time, so the arrow changes as
    // it passes.
    co_await eng::WaitSeconds(t * 0.5);
    Paint(door_->ArrowRenderer(), res.GetArrowColorMat(now));
    co_await eng::WaitSeconds(t * 0.5);
    if (sparks) sparks->Stop();
    // DoorColor answers from this field, so it is set before the door is told to change. A sweep
    // that is replaced earlier never gets here, and the door then goes straight to the later
    // colour.
    doorColor_ = now;
    door_->ChangeColor(now);
    Paint(PartRenderer(toName), res.GetColorMat(cc.Next()));
}

// ---- loop door ---------------------------------------------------------------

void ExitLoopView::Setup(DravelinGameExit& door, IExitProp& prop) {
    door_ = &door;
    prop_ = &prop;
    const LevelExitConfig& c = door.Model()->Config;
    float w = static_cast<float>(c.width);
    for (const char* part : {"now", "next"})
        if (eng::MeshRenderer* r = PartRenderer(part))
            r->SetMesh(door.Scene().GetEdgeMesh(c.width));
    if (eng::Transform* arrow = Part("arrow")) arrow->SetLocalPosition({w * 0.5f, 0, 0});
    // The half turn reverses local x, and the shift by the width brings the look back over the
    // same cells: local x lands at w - x, so the arrow at 1.5 of a width 3 door stays at 1.5.
    if (c.direction == LevelDirection::Down || c.direction == LevelDirection::Right) {
        transform()->SetLocalEulerAngles({0, 180, 0});
        transform()->SetLocalPosition({w, 0, 0});
    }
    shownFlips_ = static_cast<ExitLoop&>(prop).Flips();
    Apply();
}

void ExitLoopView::Apply() {
    auto& loop = static_cast<ExitLoop&>(*prop_);
    DravelinMatRes& res = door_->Res();
    GameColor now = door_->Model()->Config.color;
    // The strip not in force gets whichever of the two colours the door does not have now.
    GameColor other = now == loop.Color1() ? loop.Color2() : loop.Color1();
    Paint(PartRenderer("now"), res.GetColorMat(now));
    Paint(PartRenderer("next"), res.GetColorMat(other));
    Paint(PartRenderer("arrow"), res.GetArrowColorMat(now));
}

void ExitLoopView::Refresh() {
    auto& loop = static_cast<ExitLoop&>(*prop_);
    if (loop.Flips() == shownFlips_) return;
    shownFlips_ = loop.Flips();
    StopRoutine(routine_);
    routine_ = StartRoutine(Flip());
}

eng::Routine ExitLoopView::Flip() {
    eng::Transform* now = Part("now");
    eng::Transform* next = Part("next");
    // Without both strips there is nothing to animate, so only the colours are updated.
    if (!now || !next) {
        Apply();
        co_return;
    }
    Apply();
    // A flip stopped during its short pause leaves "now" inactive, so both strips are switched on
    // again here.
    now->gameObject()->SetActive(true);
    next->gameObject()->SetActive(true);
    now->SetLocalScale({1, 1, 0.5f});
    next->SetLocalScale({1, 1, 0.5f});
    eng::DOScale(now, eng::Vec3{1, 1, 1}, 0.25f);
    eng::DOScale(next, eng::Vec3{1, 1, 0}, 0.25f);
    co_await eng::WaitSeconds(0.25);
    Apply();
    now->SetLocalScale({1, 1, 0});
    next->SetLocalScale({1, 1, 1});
    now->gameObject()->SetActive(false);
    co_await eng::WaitSeconds(0.15);
    now->gameObject()->SetActive(true);
    // Both strips return to half depth, the pose the next flip starts from. The routine ends
    // without waiting for these tweens.
    eng::DOScale(now, eng::Vec3{1, 1, 0.5f}, 0.25f);
    eng::DOScale(next, eng::Vec3{1, 1, 0.5f}, 0.25f);
}

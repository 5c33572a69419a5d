/*
 * Shows one box component on top of its box and keeps the picture in step with the model. Init
 * ties the view to box, component and materials, fits the shape pieces and ends in Refresh, which
 * asks the component afresh for visibility, text, axis and colour. Refresh may run at any time
 * after Init. It compares with the last shown colour and pulse scale, so a repeated call restarts
 * no animation.
 */
#include "game/BoxPropView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/BoardPiece.h"
#include "game/DravelinBox.h"
#include "game/DravelinMatRes.h"
#include "game/model/BoxArrow.h"
#include "game/model/BoxArrowDouble.h"
#include "game/model/BoxBomb.h"
#include "game/model/BoxBomb2.h"
#include "game/model/BoxColorChange.h"
#include "game/model/BoxRope.h"
#include "game/model/BoxScissors.h"

namespace {

// Looks at direct children only and returns the first with this name, or null, so a template may
// leave out any mark.
eng::GameObject* Child(eng::GameObject* go, const std::string& name) {
    for (auto& c : go->children())
        if (c->name() == name) return c.get();
    return nullptr;
}

// The second colour a kind shows, NONE for kinds that have none.
GameColor MarkColor(IBoxProp& prop) {
    if (auto* s = dynamic_cast<BoxScissors*>(&prop)) return s->Color;
    if (auto* d = dynamic_cast<BoxArrowDouble*>(&prop)) return d->InnerColor();
    if (auto* c = dynamic_cast<BoxColorChange*>(&prop)) return c->OtherColor();
    // A rope box shows its first uncut rope; once all are cut the result is NONE and the tint is
    // hidden.
    if (auto* r = dynamic_cast<BoxRope*>(&prop))
        for (const BoxRope::Rope& rope : r->Ropes())
            if (!rope.cut) return rope.color;
    return GameColor::NONE;
}

}  // namespace

void BoxPropView::Describe(eng::ComponentFields& f) {
    f.Add("lift", &BoxPropView::lift);
    f.Add("woodMat", &BoxPropView::woodMat);
}

void BoxPropView::Init(DravelinBox& box, IBoxProp& prop, DravelinMatRes& res) {
    box_ = &box;
    prop_ = &prop;
    res_ = &res;
    transform()->SetLocalPosition({0, box.bodyHeight + lift, 0});
    for (auto& c : gameObject()->children())
        if (auto* piece = c->GetComponent<BoardPiece>(); piece && piece->shape < 0) {
            // A negative shape marks a piece that copies the box's outline; its mesh was built
            // without that id, so it has to be made again.
            piece->shape = box.Model()->ID();
            piece->Rebuild();
        }
    if (eng::GameObject* l = Child(gameObject(), "label"))
        label_ = l->GetComponent<eng::WorldText>();
    Refresh();
}

eng::Vec3 BoxPropView::MarkPoint() const {
    return transform()->position();
}

void BoxPropView::Pulse(float scale, float time) {
    // The same scale again leaves a running pulse alone instead of jumping back to its start.
    if (!label_ || pulseScale_ == scale) return;
    if (pulse_) pulse_->Kill();
    pulse_.reset();
    pulseScale_ = scale;
    // A pulse killed halfway leaves the label enlarged, so its scale is put back before the next
    // pulse or the stop.
    label_->transform()->SetLocalScale(eng::Vec3::One());
    if (scale <= 0) return;
    pulse_ = eng::DOScale(label_->transform(), eng::Vec3{scale, scale, scale}, time)
                 ->SetEase(eng::Ease::OutQuad)
                 ->SetLoops(-1, eng::LoopType::Yoyo);
}

void BoxPropView::Refresh() {
    if (!prop_) return;
    bool shown = prop_->MarkShown();
    gameObject()->SetActive(shown);
    if (!shown) {
        // Scale 0 stops the pulse and clears the remembered scale, so the label can pulse again
        // when the mark returns.
        Pulse(0, 0);
        return;
    }
    if (label_) label_->SetText(prop_->Label());
    if (auto* arrow = dynamic_cast<BoxArrow*>(prop_))
        for (int axis : {1, 2})
            if (eng::GameObject* mark = Child(gameObject(), "axis" + std::to_string(axis)))
                mark->SetActive(arrow->Axis() == axis);
    if (eng::GameObject* tint = Child(gameObject(), "tint")) {
        GameColor color = MarkColor(*prop_);
        tint->SetActive(color != GameColor::NONE);
        if (auto* piece = tint->GetComponent<BoardPiece>(); piece && color != GameColor::NONE)
            piece->Renderer()->SetSharedMaterial(res_->GetBoxColorMat(color));
        // A colour-change box's back layer rises into place over 0.6 s at each swap.
        if (dynamic_cast<BoxColorChange*>(prop_) && shownColor_ != GameColor::NONE &&
            shownColor_ != color) {
            if (swap_) swap_->Kill();
            tint->transform()->SetLocalPosition({0, -0.04f, 0});
            swap_ = eng::DOLocalMove(tint->transform(), eng::Vec3{0, 0, 0}, 0.6f);
        }
        shownColor_ = color;
    }
    if (auto* bomb = dynamic_cast<BoxBomb*>(prop_)) {
        if (label_) label_->color = bomb->Red() ? eng::Color{1, 0, 0, 1} : eng::Color::White();
        if (bomb->Pulsing()) Pulse(1.3f, 0.25f);
    }
    if (auto* bomb = dynamic_cast<BoxBomb2*>(prop_)) {
        int n = bomb->Count();
        if (label_)
            label_->color = n == 1   ? eng::Color{1, 0.2f, 0.2f, 1}
                            : n == 2 ? eng::Color{1, 0.4f, 0.4f, 1}
                                     : eng::Color::White();
        // One left pulses to 1.5, two to 1.2; other counts pass 0, which stops the pulse.
        Pulse(n == 1 ? 1.5f : n == 2 ? 1.2f : 0, 0.5f);
    }
}

/*
 * Draws one box as three layers under a root: a floor shadow, a body that can rise, and the
 * component views on the body. Init builds them from the model and then calls Refresh and
 * FollowModel for the look and the place. The root follows the board position, while lifting moves
 * only the body, so a drag and a lift can run together. Each kind of movement has its own tween,
 * killed before a new one of that kind starts.
 */
#include "game/DravelinBox.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/BoardMeshes.h"
#include "game/BoxPropView.h"
#include "game/DravelinMatRes.h"
#include "game/GameRes.h"
#include "game/model/BoxFrozen.h"
#include "game/model/BoxHide.h"

namespace {
// A movable crate whose template sets no wood.
eng::MaterialPtr CrateMaterial() {
    // Made on first use and shared by all crates without their own wood, so changing it changes
    // each of them.
    static eng::MaterialPtr m =
        std::make_shared<eng::Material>("Lit", eng::Color::FromHex(0xA0703C));
    return m;
}
// The floor's shade under a box's edge, opaque: a see-through patch under
// every box would cost more than all the rest of the board.
eng::MaterialPtr ShadowMaterial() {
    static eng::MaterialPtr m = [] {
        auto s = std::make_shared<eng::Material>("Unlit", eng::Color::FromHex(0xBDB1DA));
        s->renderQueue = eng::Material::kQueueOnBackground;
        return s;
    }();
    return m;
}
// A hidden box is drawn without its colour until it is revealed.
eng::MaterialPtr HideMaterial() {
    static eng::MaterialPtr m =
        std::make_shared<eng::Material>("Lit", eng::Color::FromHex(0x5C5470));
    return m;
}
}  // namespace

void DravelinBox::Describe(eng::ComponentFields& f) {
    f.Add("bodyHeight", &DravelinBox::bodyHeight);
    f.Add("bodyInset", &DravelinBox::bodyInset);
}

void DravelinBox::Init(BoardBox& model, DravelinMatRes& res) {
    // Set before the component views are made, since their Init asks this box for its model's
    // shape id.
    model_ = &model;
    // The shadow stays on the floor while the body and its marks lift.
    auto* shadow = eng::GameObject::Create("shadow", transform());
    shadow->AddComponent<eng::MeshRenderer>(BoardMeshes::ShadowShape(model.ID()), ShadowMaterial());
    shadow_ = shadow->transform();
    auto* body = eng::GameObject::Create("body", transform());
    body_ = body->transform();
    renderer_ = body->AddComponent<eng::MeshRenderer>(
        BoardMeshes::BoxShape(model.ID(), bodyHeight, bodyInset),
        res.GetBoxColorMat(model.Color()));
    for (auto& prop : model.Props()) {
        // Components numbered 0 or below have no template and get no view.
        if (prop->Component() <= 0) continue;
        // Parented to the body, so the marks rise with it when the box is picked up.
        eng::GameObject* go = GameRes::Create("BoxProp" + std::to_string(prop->Component()), body_);
        BoxPropView* view = go->GetComponent<BoxPropView>();
        if (!view) view = go->AddComponent<BoxPropView>();
        view->Init(*this, *prop, res);
        propViews_.push_back(view);
    }
    Refresh(res);
    FollowModel();
}

void DravelinBox::Refresh(DravelinMatRes& res) {
    // Later choices win: the box colour gives way to crate wood, wood to ice, and ice to the
    // hidden look. A box both frozen and hidden is drawn hidden until that part is removed.
    eng::MaterialPtr body = res.GetBoxColorMat(model_->Color());
    if (model_->Prop() == LevelBoxProp::MoveWood) {
        BoxPropView* crate = PropView(static_cast<int>(LevelBoxProp::MoveWood));
        body = crate && crate->woodMat ? crate->woodMat : CrateMaterial();
    }
    if (auto* ice = model_->FindProp<BoxFrozen>(); ice && !ice->IsRemove())
        body = res.GetFrozenMat();
    if (auto* hide = model_->FindProp<BoxHide>(); hide && !hide->IsRemove()) body = HideMaterial();
    renderer_->SetSharedMaterial(body);
    for (BoxPropView* v : propViews_) v->Refresh();
}

BoxPropView* DravelinBox::PropView(int component) const {
    for (BoxPropView* v : propViews_)
        if (v->Prop()->Component() == component) return v;
    return nullptr;
}

void DravelinBox::FollowModel() {
    // A glide still running would pull the box back from the position set here.
    if (moveTween_) moveTween_->Kill();
    moveTween_.reset();
    transform()->SetPosition(ToWorld(model_->Position));
}

void DravelinBox::ToPos(const eng::Vec3& world) {
    // A locked box does not glide.
    if (model_->isLock()) return;
    if (moveTween_) moveTween_->Kill();
    moveTween_ = eng::DOMove(transform(), world, 0.2f);
}

void DravelinBox::SetLifted(bool lifted) {
    if (lifted_ == lifted) return;
    lifted_ = lifted;
    if (liftTween_) liftTween_->Kill();
    // Starts from the body's present height, so a quick pick and release turns around without a
    // jump.
    liftTween_ = eng::DOLocalMove(body_, eng::Vec3{0, lifted ? kLift : 0, 0}, 0.1f);
}

void DravelinBox::LateUpdate() {
    // On the floor whatever height the box moves at (leaving, lifted).
    float y = transform()->position().y;
    // Cancels the root's height: with the root at y 0.5 the local y is -0.497, which leaves the
    // shadow at 0.003.
    shadow_->SetLocalPosition({0, 0.003f - y, 0});
}

void DravelinBox::Shake() {
    if (model_->isLock()) return;
    if (scaleTween_) scaleTween_->Kill();
    // A shake cut short leaves an odd scale, which the next one would take as its rest size.
    transform()->SetLocalScale(eng::Vec3::One());
    scaleTween_ = eng::DOShakeScale(transform(), 0.15f, {0.1f, 0, 0}, 2, 90, true);
}

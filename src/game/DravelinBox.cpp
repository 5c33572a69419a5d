#include "game/DravelinBox.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/BoardMeshes.h"
#include "game/DravelinMatRes.h"

namespace {
eng::MaterialPtr CrateMaterial() {
    static eng::MaterialPtr m =
        std::make_shared<eng::Material>("Lit", eng::Color::FromHex(0xA0703C));
    return m;
}
}  // namespace

void DravelinBox::Describe(eng::ComponentFields& f) {
    f.Add("bodyHeight", &DravelinBox::bodyHeight);
    f.Add("bodyInset", &DravelinBox::bodyInset);
}

void DravelinBox::Init(BoardBox& model, DravelinMatRes& res) {
    model_ = &model;
    auto* body = eng::GameObject::Create("body", transform());
    renderer_ = body->AddComponent<eng::MeshRenderer>(
        BoardMeshes::BoxShape(model.ID(), bodyHeight, bodyInset),
        res.GetBoxColorMat(model.Color()));
    Refresh(res);
    FollowModel();
}

void DravelinBox::Refresh(DravelinMatRes& res) {
    bool crate = model_->Prop() == LevelBoxProp::MoveWood;
    renderer_->SetSharedMaterial(crate ? CrateMaterial() : res.GetBoxColorMat(model_->Color()));
}

void DravelinBox::FollowModel() {
    if (moveTween_) moveTween_->Kill();
    moveTween_.reset();
    transform()->SetPosition(ToWorld(model_->Position));
}

void DravelinBox::ToPos(const eng::Vec3& world) {
    if (model_->isLock()) return;
    if (moveTween_) moveTween_->Kill();
    moveTween_ = eng::DOMove(transform(), world, 0.2f);
}

void DravelinBox::Shake() {
    if (model_->isLock()) return;
    if (scaleTween_) scaleTween_->Kill();
    transform()->SetLocalScale(eng::Vec3::One());
    scaleTween_ = eng::DOShakeScale(transform(), 0.15f, {0.1f, 0, 0}, 2, 90, true);
}

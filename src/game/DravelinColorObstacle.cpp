/*
 * Draws a colour gate as two rails that flatten when a box of its colour is picked and stand up
 * again after the release. Init must run first, because OnSelectEnd reads the gate's cell from the
 * stored game data. isDown_ records that the rails are lowered and stays true while a box rests on
 * the cell.
 */
#include "game/DravelinColorObstacle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/DravelinMatRes.h"
#include "game/model/DravelinGameData.h"

void DravelinColorObstacle::Describe(eng::ComponentFields& f) {
    f.Add("railHeight", &DravelinColorObstacle::railHeight);
}

void DravelinColorObstacle::Init(Vec2i pos, GameColor color, DravelinGameData& data,
                                 DravelinMatRes& res) {
    pos_ = pos;
    color_ = color;
    data_ = &data;
    isDown_ = false;
    auto* model = eng::GameObject::Create("model", transform());
    model_ = model->transform();
    // A copy, so that setting the colour here does not alter the material other objects share.
    auto mat = res.GetColorMat(color)->Clone();
    mat->SetColor(eng::Material::kColor, res.GetColor(color));
    // Rails lower than a box, so a box on the gate still shows above it.
    model->AddComponent<eng::MeshRenderer>(
        eng::Mesh::Box({0.9f, railHeight, 0.2f}, {0, railHeight / 2, -0.3f}), mat);
    // The second rail is a child of the first, so one scale tween moves both; their bases are at y
    // 0, so they shrink towards the floor.
    auto* rail = eng::GameObject::Create("rail", model_);
    rail->AddComponent<eng::MeshRenderer>(
        eng::Mesh::Box({0.9f, railHeight, 0.2f}, {0, railHeight / 2, 0.3f}), mat);
}

void DravelinColorObstacle::OnSelectBox(BoardBox& box) {
    if (box.Color() != color_) return;
    // A hidden kind that cannot leave yet does not open the gate, even in the right colour.
    if (IsHideKind(box.Prop()) && !box.CanExit()) return;
    isDown_ = true;
    if (tween_) tween_->Kill();
    tween_ = eng::DOScale(model_, eng::Vec3{1, 0.01f, 1}, 0.15f);
}

void DravelinColorObstacle::OnSelectEnd() {
    // With a box still on the cell the gate stays down; a later release, once the cell is empty,
    // raises it.
    if (!isDown_ || data_->Node(pos_).BoxIndex >= 0) return;
    if (tween_) tween_->Kill();
    tween_ = eng::DOScale(model_, eng::Vec3::One(), 0.15f);
    isDown_ = false;
}

#include "game/DravelinGameExit.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/DravelinBox.h"
#include "game/DravelinGame.h"
#include "game/DravelinGameScene.h"
#include "game/DravelinMatRes.h"
#include "game/GameRes.h"
#include "game/PuzzleServices.h"
#include "game/model/SimpleExitProps.h"

void ExitPropView::Describe(eng::ComponentFields& f) {
    f.Add("stretch", &ExitPropView::stretch);
}

void ExitPropView::Place(int width) {
    float w = static_cast<float>(width);
    if (stretch)
        transform()->SetLocalScale({w, 1, 1});
    else
        transform()->SetLocalPosition({w * 0.5f, 0, 0});
}

void ExitPropView::Refresh(const IExitProp& prop) {
    bool shown = true;
    if (auto* a = dynamic_cast<const ExitAutomatic*>(&prop)) shown = !a->ShowIsOpen();
    if (auto* c = dynamic_cast<const ExitChain*>(&prop)) shown = c->ShowCount() > 0;
    if (auto* f = dynamic_cast<const ExitFrozen*>(&prop)) shown = !f->IsRemoved();
    gameObject()->SetActive(shown);
}

void DravelinGameExit::Init(BoardExit& model, DravelinGameScene& scene, DravelinMatRes& res) {
    model_ = &model;
    res_ = &res;
    int width = model.Config.width;
    float w = static_cast<float>(width);
    auto* exitModel = eng::GameObject::Create("exitModel", transform());
    exitModel_ = exitModel->transform();
    auto* edge = eng::GameObject::Create("edge", exitModel_);
    edge_ = edge->AddComponent<eng::MeshRenderer>(scene.GetEdgeMesh(width),
                                                  res.GetColorMat(model.Config.color));
    auto* arrow = eng::GameObject::Create("arrow", exitModel_);
    arrow->transform()->SetLocalPosition({w * 0.5f, 0, 0});
    arrow_ =
        arrow->AddComponent<eng::MeshRenderer>(eng::Mesh::Box({0.3f, 0.06f, 0.16f}, {0, 0.2f, 0}),
                                               res.GetArrowColorMat(model.Config.color));
    if (IExitProp* prop = model.GetProp()) {
        eng::GameObject* look =
            GameRes::Create("ExitProp" + std::to_string(prop->Kind()), exitModel_);
        propView_ = look->GetComponent<ExitPropView>();
        if (!propView_) propView_ = look->AddComponent<ExitPropView>();
        propView_->Place(width);
    }
    Refresh();
}

void DravelinGameExit::Refresh() {
    IExitProp* prop = model_->GetProp();
    if (propView_ && prop) propView_->Refresh(*prop);
    auto* frozen = dynamic_cast<ExitFrozen*>(prop);
    GameColor color = model_->Config.color;
    edge_->SetSharedMaterial(frozen && !frozen->IsRemoved() ? res_->GetFrozenMat()
                                                            : res_->GetColorMat(color));
    arrow_->SetSharedMaterial(res_->GetArrowColorMat(color));
}

void DravelinGameExit::BoxExit(DravelinBox* box, std::function<void()> callback) {
    StartRoutine(AsyncExit(box, std::move(callback)));
}

eng::Routine DravelinGameExit::AsyncExit(DravelinBox* box, std::function<void()> callback) {
    boxes_.push_back(box);
    BoardBox& m = *box->Model();
    eng::DOKill(box->transform());
    eng::DOMove(box->transform(), {m.Pos.x + 0.5f, 0.05f, m.Pos.y + 0.5f}, 0.2f);
    if (boxes_.size() == 1) eng::DOLocalMove(exitModel_, {0, -0.75f, 0}, 0.2f);
    co_await eng::WaitSeconds(0.2);

    PuzzleServices::Current().LongVibrate();
    PuzzleServices::Current().PlayBoxBroken();
    bool horizontal = model_->Config.direction == LevelDirection::Up ||
                      model_->Config.direction == LevelDirection::Down;
    int depth = horizontal ? m.Size().y : m.Size().x;
    Vec2i out = Vec2i{0, 0} - model_->Dir2();
    float run = depth + 0.5f;
    eng::Vec3 from = box->transform()->position();
    eng::DOMove(box->transform(), from + eng::Vec3{out.x * run, 0, out.y * run}, run * 0.3f);
    co_await eng::WaitSeconds(depth * 0.3 + 0.15);

    box->gameObject()->SetActive(false);
    std::erase(boxes_, box);
    if (DravelinGame::Instance) DravelinGame::Instance->OnBoxExitAnimeEnd(m);
    if (IExitProp* prop = model_->GetProp()) prop->OnBoxExitAnimeEnd();
    if (callback) callback();
    if (boxes_.empty()) eng::DOLocalMove(exitModel_, {0, 0, 0}, 0.2f);
}

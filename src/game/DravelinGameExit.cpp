/*
 * Draws one door of the board and keeps it in step with its BoardExit model. Init builds the scene
 * objects once; after that Refresh reads the model again and passes the resulting colour to
 * ShowColor, which picks the materials. Prop views hang under the same moving group as the gate
 * and can be handed from one door to another. A leaving box runs through the AsyncExit routine,
 * and boxes_ counts the boxes still on their way out, so the gate sinks for the first and rises
 * after the last.
 */
#include "game/DravelinGameExit.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Shortcuts.h"
#include "game/BoardMeshes.h"
#include "game/BoardPiece.h"
#include "game/DravelinBox.h"
#include "game/DravelinGame.h"
#include "game/DravelinGameScene.h"
#include "game/DravelinMatRes.h"
#include "game/ExitColorViews.h"
#include "game/ExitMoveDoorView.h"
#include "game/ExitPropView.h"
#include "game/ExitSizeViews.h"
#include "game/GameRes.h"
#include "game/PuzzleServices.h"
#include "game/model/SimpleExitProps.h"

namespace {
// Decides every mirrored offset, scale and rotation below, so a new direction-dependent part
// should use it too.
bool TurnedDoor(LevelDirection d) {
    return d == LevelDirection::Down || d == LevelDirection::Right;
}
}  // namespace

// Keeps the addresses of model, scene and res, so all three must outlive the door. The closing
// Refresh uses the edge, arrow, sill, effects and prop views, so it has to stay last.
void DravelinGameExit::Init(BoardExit& model, DravelinGameScene& scene, DravelinMatRes& res) {
    model_ = &model;
    scene_ = &scene;
    res_ = &res;
    int width = model.Config.width;
    float w = static_cast<float>(width);
    bool turned = TurnedDoor(model.Config.direction);
    // Whatever should sink with the gate goes under this group; the opening and the leave effects
    // are parented to the door itself and stay in place.
    auto* exitModel = eng::GameObject::Create("exitModel", transform());
    exitModel_ = exitModel->transform();
    // The door stands on the frame's inner half; its gate fills the rim's
    // opening on the outer half, a sill in its colour runs from the board's
    // edge to it, and the chevron on the gate's top points out of the board.
    const float out = turned ? -1.0f : 1.0f;
    auto* edge = eng::GameObject::Create("edge", exitModel_);
    edge->transform()->SetLocalPosition({0, 0, 0.5f * out});
    edge_ = edge->AddComponent<eng::MeshRenderer>(scene.GetEdgeMesh(width),
                                                  res.GetColorMat(model.Config.color));
    edge_->sortInSlices = true;
    auto* sill = eng::GameObject::Create("sill", edge->transform());
    // The sill is a child of the edge, so the offsets cancel: 0.5 and -0.5 put it at z 0 of the
    // group. It also hides with the edge, and has no material until ShowColor gives it one.
    sill->transform()->SetLocalPosition({w * 0.5f, 0.004f, -0.5f * out});
    sill_ = sill->AddComponent<eng::MeshRenderer>(eng::Mesh::Plane(w, 0.5f), nullptr);
    auto* arrow = eng::GameObject::Create("arrow", exitModel_);
    arrow->transform()->SetLocalPosition({w * 0.5f, 0, 0});
    // The arrow points out of the board (local +z); doors facing down or right
    // turn it round, as their frame runs the other way.
    arrow_ = arrow->AddComponent<eng::MeshRenderer>(
        BoardMeshes::Chevron(scene.RimHeight() + 0.006f, 0.5f),
        res.GetArrowColorMat(model.Config.color));
    if (turned) arrow->transform()->SetLocalEulerAngles({0, 180, 0});

    // The opening shown while boxes leave: a dark slot where the gate stood,
    // the walls' cut ends faced on both sides.
    exitClip_ = eng::GameObject::Create("ExitClip", transform());
    exitClip_->AddComponent<eng::MeshRenderer>(
        BoardMeshes::Opening(scene.RimHeight()),
        std::make_shared<eng::Material>("Lit", eng::Color::FromHex(0x2A2140)));
    // Mirrored by scale, not rotated, so that x still runs from 0 to the door's width.
    exitClip_->transform()->SetLocalScale({w, 1, turned ? -1.0f : 1.0f});
    if (turned) exitClip_->transform()->SetLocalPosition({0, 0, -0.25f});
    exitClip_->SetActive(false);

    // One leave effect per band cell, in band order.
    for (int i = 0; i < width; ++i) {
        auto* fx = eng::GameObject::Create("fxExit" + std::to_string(i), transform());
        // Cell centres: a door of width 3 gets effects at 0.5, 1.5 and 2.5. PlayCellEffects relies
        // on index i here being BandCell(i, 0).
        fx->transform()->SetLocalPosition({i + 0.5f, 0.1f, 0});
        if (turned) fx->transform()->SetLocalEulerAngles({0, 180, 0});
        auto* ps = fx->AddComponent<eng::ParticleSystem>();
        ps->looping = true;
        ps->rateOverTime = 30;
        ps->startLifetime = 0.35f;
        ps->startSpeed = 1.2f;
        ps->startSize = 0.08f;
        ps->radius = 0.3f;
        ps->material = res.GetColorMat(model.Config.color);
        fxs_.push_back(ps);
    }

    if (IExitProp* prop = model.GetProp()) CreatePropView(*prop);
    for (auto& b : model.Barriers()) CreatePropView(*b);
    Refresh();
}

// The view a kind's look needs when its template brings none.
ExitPropView* DravelinGameExit::AddPropView(eng::GameObject& look, LevelExitProp kind) {
    using E = LevelExitProp;
    switch (kind) {
        case E::MoveDoor:
            return look.AddComponent<ExitMoveDoorView>();
        case E::MoveDoor2:
            return look.AddComponent<ExitMoveDoor2View>();
        case E::ColorChange:
            return look.AddComponent<ExitChangeColorView>();
        case E::LoopDoor:
            return look.AddComponent<ExitLoopView>();
        case E::SizeChange:
        case E::SizeColorChange:
            return look.AddComponent<ExitChangeSizeView>();
        default:
            return look.AddComponent<ExitPropView>();
    }
}

void DravelinGameExit::CreatePropView(IExitProp& prop) {
    eng::GameObject* look = GameRes::Create("ExitProp" + std::to_string(prop.Kind()), exitModel_);
    ExitPropView* view = look->GetComponent<ExitPropView>();
    if (!view) view = AddPropView(*look, prop.PropType());
    propViews_.push_back(view);
    // Setup runs before the shift below, which adds to whatever position the look has by then.
    view->Setup(*this, prop);
    // A kind that draws its own edge stands it where the gate would: in the rim.
    if (model_->EdgeHidden()) {
        eng::Vec3 at = look->transform()->localPosition();
        float out = TurnedDoor(model_->Config.direction) ? -0.5f : 0.5f;
        look->transform()->SetLocalPosition({at.x, at.y, at.z + out});
    }
}

// Matches by the prop's address, not its kind; null when this door holds no view for it.
ExitPropView* DravelinGameExit::PropView(const IExitProp& prop) const {
    for (ExitPropView* v : propViews_)
        if (v->Prop() == &prop) return v;
    return nullptr;
}

// Only drops the view from this door's list. The object stays under this door's group until
// AdoptPropView on the receiving door reparents it.
ExitPropView* DravelinGameExit::TakePropView(const IExitProp& prop) {
    ExitPropView* v = PropView(prop);
    std::erase(propViews_, v);
    return v;
}

void DravelinGameExit::AdoptPropView(ExitPropView* view) {
    if (!view) return;
    view->transform()->SetParent(exitModel_, true);
    propViews_.push_back(view);
    // The view learns of its new door first, because Refresh then asks it for the door colour.
    view->OnMoved(*this);
    Refresh();
}

eng::Vec3 DravelinGameExit::BandPoint(float along) const {
    return transform()->position() + transform()->right() * along;
}

void DravelinGameExit::Refresh() {
    bool hidden = model_->EdgeHidden();
    edge_->gameObject()->SetActive(!hidden);
    arrow_->gameObject()->SetActive(!hidden);
    // Views are refreshed before the colour is read, so DoorColor answers from their current
    // state. Only the main prop's view can override the configured colour; barriers have no say.
    for (ExitPropView* v : propViews_) v->Refresh();
    GameColor color = model_->Config.color;
    IExitProp* main = model_->GetProp();
    if (ExitPropView* v = main ? PropView(*main) : nullptr) color = v->DoorColor(color);
    ShowColor(color);
    // The star is built once, on the first refresh that finds it shown.
    if (model_->StarShown() && !star_) {
        PieceLook look;
        look.size = {0.2f, 0.1f, 0.2f};
        look.center = {0, 0.36f, 0};
        look.color = eng::Color::FromHex(0xFFD54F);
        star_ = BoardPiece::Create("ExitStar", exitModel_, look)->gameObject();
        star_->transform()->SetLocalPosition({model_->Config.width * 0.5f, 0, 0});
    }
}

// Clearing shown_ gets past the early return in ShowColor. The colour lasts until the next
// Refresh, which works it out from the model again.
void DravelinGameExit::ChangeColor(GameColor color) {
    shown_ = GameColor::NONE;
    ShowColor(color);
}

// The gate stands where a wall would: drawn just after one laid over it.
eng::MaterialPtr DravelinGameExit::GateMaterial(const eng::MaterialPtr& look) {
    if (!look) return look;
    auto& slot = gateMats_[look.get()];
    if (!slot) {
        slot = look->Clone();
        slot->SetFloat(eng::Material::kOffset, -0.05f);
    }
    return slot;
}

void DravelinGameExit::ShowColor(GameColor color) {
    // Edge and arrow are set before the early return because ice can melt while the colour stays
    // the same. Sill and effects keep the door's colour even under ice.
    auto* frozen = dynamic_cast<ExitFrozen*>(model_->GetProp());
    bool iced = frozen && !frozen->IsRemoved();
    edge_->SetSharedMaterial(GateMaterial(iced ? res_->GetFrozenMat() : res_->GetColorMat(color)));
    arrow_->SetSharedMaterial(iced ? res_->GetFrozenMat() : res_->GetArrowColorMat(color));
    if (color == shown_) return;
    shown_ = color;
    // The sill lies on the floor: drawn over it, under every box crossing it.
    eng::MaterialPtr sill = res_->GetColorMat(color)->Clone();
    sill->renderQueue = eng::Material::kQueueOnBackground;
    sill_->SetSharedMaterial(std::move(sill));
    for (eng::ParticleSystem* fx : fxs_) fx->material = res_->GetColorMat(color);
}

bool DravelinGameExit::ClipShown() const {
    return exitClip_->activeSelf();
}

void DravelinGameExit::BoxExit(DravelinBox* box, std::function<void()> callback) {
    StartRoutine(AsyncExit(box, std::move(callback)));
}

void DravelinGameExit::PlayCellEffects(const BoardBox& box, eng::Vec3 at3) {
    for (eng::ParticleSystem* fx : fxs_) fx->Stop();
    // The cells the box is crossing the door's frame with.
    Vec2i at{static_cast<int>(at3.x), static_cast<int>(at3.z)};
    // Truncation turns a position of 4.5 into cell 4. Dir2 is subtracted on both sides, so an
    // effect plays when a box cell lies on its band cell.
    for (Vec2i o : box.Offsets()) {
        Vec2i q = at + o - model_->Dir2();
        for (int i = 0; i < model_->Config.width; ++i)
            if (q == model_->BandCell(i, 0) - model_->Dir2()) fxs_[i]->Play();
    }
}

eng::Routine DravelinGameExit::AsyncExit(DravelinBox* box, std::function<void()> callback) {
    boxes_.push_back(box);
    BoardBox& m = *box->Model();
    // A tween still running on the box would compete with the move to its cell centre.
    eng::DOKill(box->transform());
    eng::DOMove(box->transform(), {m.Pos.x + 0.5f, 0.05f, m.Pos.y + 0.5f}, 0.2f);
    // The box is already in boxes_, so a size of 1 means it is the first; later ones find the gate
    // down.
    if (boxes_.size() == 1) eng::DOLocalMove(exitModel_, {0, -0.75f, 0}, 0.2f);
    co_await eng::WaitSeconds(0.2);

    PuzzleServices::Current().LongVibrate();
    PuzzleServices::Current().PlayBoxBroken();
    exitClip_->SetActive(true);
    bool horizontal = model_->Config.direction == LevelDirection::Up ||
                      model_->Config.direction == LevelDirection::Down;
    // The box's extent along its travel: a 2 by 3 box takes 3 steps through an Up door and 2
    // through a Left one.
    int depth = horizontal ? m.Size().y : m.Size().x;
    Vec2i out = Vec2i{0, 0} - model_->Dir2();
    float run = depth + 0.5f;
    eng::Vec3 from = box->transform()->position();
    // The tween time must match the waits below. With depth 2 the box moves 2.5 cells in 0.75
    // seconds, equal to two waits of 0.3 plus the final 0.15.
    eng::DOMove(box->transform(), from + eng::Vec3{out.x * run, 0, out.y * run}, run * 0.3f);
    for (int k = 0; k < depth; ++k) {
        PlayCellEffects(m, box->transform()->position());
        co_await eng::WaitSeconds(0.3);
    }
    for (eng::ParticleSystem* fx : fxs_) fx->Stop();
    co_await eng::WaitSeconds(0.15);

    // The box is hidden and off the list before the game, the prop and the callback are told, in
    // that order.
    box->gameObject()->SetActive(false);
    std::erase(boxes_, box);
    if (DravelinGame::Instance) DravelinGame::Instance->OnBoxExitAnimeEnd(m);
    if (IExitProp* prop = model_->GetProp()) prop->OnBoxExitAnimeEnd();
    if (callback) callback();
    if (boxes_.empty()) {
        exitClip_->SetActive(false);
        eng::DOLocalMove(exitModel_, {0, 0, 0}, 0.2f);
    }
}

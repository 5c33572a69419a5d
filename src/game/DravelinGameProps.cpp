// The level controller's props: starting and cancelling them, the touch that
// picks a target, and the effect routines around the board's strikes.
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/DravelinBomb.h"
#include "game/DravelinBox.h"
#include "game/DravelinGame.h"
#include "game/DravelinGameScene.h"
#include "game/DravelinHammer.h"
#include "game/DravelinMatRes.h"
#include "game/PuzzleServices.h"
#include "game/model/PropStrike.h"

namespace {
PuzzleServices& Services() {
    return PuzzleServices::Current();
}
// Indexed by itemID. Entry 0 is only a filler; ItemRevoke reads entries 2 to 4, so item 3 is
// refunded as 3003.
constexpr int kPropIds[5] = {0, 3001, 3002, 3003, 3004};
}  // namespace

void DravelinGame::BuildPropObjects() {
    auto* bombGo = eng::GameObject::Create("DravelinBomb", transform());
    _bomb = bombGo->AddComponent<DravelinBomb>();
    _bomb->Init(*board_, *res_);
    auto* hammerGo = eng::GameObject::Create("DravelinHammer", transform());
    _hammerObj = hammerGo->AddComponent<DravelinHammer>();
    _hammerObj->Init(*res_);
    hammerGo->SetActive(false);
    _vacuumObj = eng::GameObject::Create("Vacuum", transform());
    _vacuumObj->transform()->SetPosition({board_->Data().LevelSize.x * 0.5f, 0, 0});
    _vacuumObj->AddComponent<eng::MeshRenderer>(
        eng::Mesh::Box({1.6f, 0.9f, 0.9f}, {0, 0.45f, -0.6f}),
        std::make_shared<eng::Material>("Lit", eng::Color::FromHex(0x7E57C2)));
    // A child of the vacuum, so it moves with it. AysncItem4 reads its world position as the point
    // the taken boxes fly to.
    _vaccumPoint = eng::GameObject::Create("VacuumPoint", _vacuumObj->transform());
    _vaccumPoint->transform()->SetLocalPosition({0, 0.5f, -0.6f});
    _vacuumObj->SetActive(false);
}

bool DravelinGame::UseItem(int itemID, bool isGuide) {
    return itemID == 1 ? UseItem1(isGuide) : UseTargetingItem(itemID, isGuide);
}

// Takes effect at once: no target is picked and no strike routine runs. When the model refuses,
// the timer call is skipped and the caller gets false.
bool DravelinGame::UseItem1(bool) {
    if (!board_ || !PropStrike::UseItem1(*board_)) return false;
    Services().PlayFrozenTimer();
    return true;
}

// The model decides first; the panel and the bomb's target display follow only once it has
// accepted the item. The strike itself starts later, from SelectItem2Box, SelectItem3Box or
// SelectItem4Box.
bool DravelinGame::UseTargetingItem(int itemID, bool isGuide) {
    if (!board_ || !PropStrike::UseTargeting(*board_, itemID)) return false;
    Services().GamePanelUseItem(itemID, isGuide);
    if (itemID == 2 && _bomb) _bomb->ShowTarget();
    return true;
}

bool DravelinGame::ItemRevoke(int itemID) {
    if (!board_) return false;
    bool giveBack = PropStrike::ItemRevoke(*board_, itemID);
    if (itemID == 2 && _bomb) _bomb->ClearTargets();
    // The range check also keeps the index inside kPropIds. Item 1 is never refunded here, even
    // when the model answers true.
    if (giveBack && itemID >= 2 && itemID <= 4) Services().AddProp(kPropIds[itemID], 1);
    return giveBack;
}

void DravelinGame::SelectItem2Box(BoardPoint groundPos) {
    Vec2i cell;
    BoardBox* box = PropStrike::MissileTarget(*board_, groundPos, cell);
    // The target is tested before BeginStrike, so a touch that hits nothing does not begin a
    // strike and the player can pick again.
    if (box && PropStrike::BeginStrike(*board_)) StartRoutine(AysncItem2(box, cell));
}

void DravelinGame::SelectItem3Box(BoardPoint groundPos) {
    HammerTarget t = PropStrike::HammerTargetAt(*board_, groundPos);
    if (t.Valid() && PropStrike::BeginStrike(*board_)) StartRoutine(AysncItem3(t.box, t.wood));
}

// The touched box only supplies the colour; the routine then takes whatever boxes VacuumStrike
// returns for it.
void DravelinGame::SelectItem4Box(BoardPoint groundPos) {
    BoardBox* box = PropStrike::VacuumTarget(*board_, groundPos);
    if (box && PropStrike::BeginStrike(*board_)) StartRoutine(AysncItem4(box->Color()));
}

// Last step of the three strike routines, and the counterpart of the DontTouch call near their
// start. A new strike routine has to end here too.
void DravelinGame::EndItem() {
    // A strike that won (or lost) the level keeps the blocker that raised.
    if (board_->Data().State == DravelinGameState::Gaming) Services().CanTouch();
    PropStrike::ItemEnd(*board_);
    Services().GamePanelItemEnd();
    ExitFail(0);
}

eng::Routine DravelinGame::AysncItem2(BoardBox* box, Vec2i node) {
    Services().GamePanelItemNodeSelect();
    Services().DontTouch();
    // The bomb is shown first and the model is struck only after the 0.95 s flight, so the box has
    // to stay alive across the wait.
    if (_bomb) _bomb->ShowBomb(node, box->Color(), false);
    Services().PlayMissileFly();
    co_await eng::WaitSeconds(0.95);
    MissileResult r = PropStrike::MissileStrike(*board_, *box, node);
    if (r.destroyed) {
        Services().Vibrate();
        Services().PlayBoxBroken();
        Services().PlayMissileBoom();
        if (scene_) scene_->CameraShake(1);
    }
    EndItem();
}

eng::Routine DravelinGame::AysncItem3(BoardBox* box, BoardWood* wood) {
    Services().GamePanelItemNodeSelect();
    Services().DontTouch();
    // One of the two pointers must be set. A box wins when present; otherwise the crate is
    // dereferenced here and again at the blow.
    Vec2i at = box ? box->Pos : wood->Pos;
    if (_hammerObj) {
        eng::GameObject* go = _hammerObj->gameObject();
        go->transform()->SetPosition(ToWorld(CellCentre(at)));
        go->SetActive(true);
        _hammerObj->PlayAnime(box ? box->Color() : GameColor::RED);
    }
    // The blow lands 0.65 + 0.35 = 1 s after the swing starts, just after the head's 0.9 s tween
    // ends. Change these waits together with DravelinHammer::PlayAnime.
    co_await eng::WaitSeconds(0.65);
    Services().PlayHammer();
    co_await eng::WaitSeconds(0.35);
    Services().Vibrate();
    if (box) {
        if (PropStrike::HammerStrike(*board_, *box)) {
            if (_hammerObj) _hammerObj->PlayEffect();
            Services().PlayBoxBroken();
        }
    } else {
        PropStrike::HammerCrate(*board_, *wood);
    }
    co_await eng::WaitSeconds(1.3);
    EndItem();
}

eng::Routine DravelinGame::AysncItem4(GameColor color) {
    Services().GamePanelItemNodeSelect();
    Services().DontTouch();
    // Unlike the other two strikes, the model is struck before the animation. The returned boxes
    // are still used below to find their views, in the outline and in the flights.
    std::vector<BoardBox*> taken = PropStrike::VacuumStrike(*board_, color);
    std::vector<eng::MeshRenderer*> renderers;
    for (BoardBox* b : taken)
        if (DravelinBox* v = BoxView(b->Index())) renderers.push_back(v->Renderer());
    if (outline_) outline_->ShowOutlineRenderers(renderers, false);
    if (_vacuumObj) _vacuumObj->SetActive(true);
    co_await eng::WaitSeconds(1.3);
    Services().PlayVacuum();
    // An empty result waits the same 1.2 s that the flights would share, and it keeps the division
    // below away from zero.
    if (taken.empty()) {
        co_await eng::WaitSeconds(1.2);
    } else {
        // Four boxes give a wait of 0.3 s and a flight of 0.6 s, so a box starts while the one
        // before is halfway. The last flight outlasts the loop by 0.3 s, which the 1.2 s wait
        // after VacuumEnd covers.
        float wait = 1.2f / static_cast<float>(taken.size());
        float flight = wait + 0.3f;
        eng::Vec3 point = _vaccumPoint ? _vaccumPoint->transform()->position() : eng::Vec3{};
        for (BoardBox* b : taken) {
            Services().Vibrate();
            if (DravelinBox* v = BoxView(b->Index())) {
                eng::DOMove(v->transform(), point, flight)->SetEase(eng::Ease::OutBack);
                // The 0.1 s delay plus the shortened duration makes the shrinking end together
                // with the move.
                eng::DOScale(v->transform(), eng::Vec3{0, 0, 0}, flight - 0.1f)
                    ->SetDelay(0.1f)
                    ->SetEase(eng::Ease::InCubic);
            }
            co_await eng::WaitSeconds(wait);
        }
    }
    // Closes the strike in the model once the last box has set off, and tells it whether anything
    // was taken. The doors are refreshed afterwards so that they show the state this call leaves.
    PropStrike::VacuumEnd(*board_, color, !taken.empty());
    for (auto& exit : board_->Data().Exits) OnExitChanged(*exit);
    co_await eng::WaitSeconds(1.2);
    if (outline_) outline_->HideOutlineRenderers();
    if (_vacuumObj) _vacuumObj->SetActive(false);
    EndItem();
}

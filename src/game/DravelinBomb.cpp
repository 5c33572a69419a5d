/*
 * Shows the missile booster in two stages: ShowTarget puts a marker on each cell that may be hit,
 * then ShowBomb clears them and plays the drop and burst on the chosen cell. Init builds the
 * missile once and has to come first, since both stages depend on what it stores. Markers move
 * between the _targets and _targetPool lists and are never destroyed here, so showing them again
 * reuses the same objects.
 */
#include "game/DravelinBomb.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/DravelinBox.h"
#include "game/DravelinMatRes.h"
#include "game/model/PropStrike.h"

namespace {
constexpr float kDropHeight = 6;
}

void DravelinBomb::Init(BoardGame& board, DravelinMatRes& res) {
    board_ = &board;
    res_ = &res;
    if (!_missile) Build();
}

// The level object carries no authored missile: a plain one is made here.
void DravelinBomb::Build() {
    _missile = eng::GameObject::Create("Missile", transform());
    _missileAnime = eng::GameObject::Create("Flight", _missile->transform());
    _missileAnime->AddComponent<eng::MeshRenderer>(
        eng::Mesh::Box({0.28f, 0.9f, 0.28f}, {0, 0.45f, 0}),
        std::make_shared<eng::Material>("Lit", eng::Color::FromHex(0xECEFF1)));
    auto* nose = eng::GameObject::Create("Nose", _missileAnime->transform());
    nose->transform()->SetLocalPosition({0, 0, 0});
    nose->AddComponent<eng::MeshRenderer>(
        eng::Mesh::Box({0.2f, 0.25f, 0.2f}, {0, 0.05f, 0}),
        std::make_shared<eng::Material>("Lit", eng::Color::FromHex(0xE53935)));
    // The burst hangs from the missile, not from the flight part, so it can show after the flight
    // part is switched off.
    _explosion = eng::GameObject::Create("Explosion", _missile->transform());
    _particleRenderer = _explosion->AddComponent<eng::MeshRenderer>(
        eng::Mesh::Box({1, 0.4f, 1}, {0, 0.2f, 0}), std::make_shared<eng::Material>());
    _missileAnime->SetActive(false);
    _explosion->SetActive(false);
}

void DravelinBomb::ShowTarget() {
    // Old markers go back to the pool first, so a second call neither doubles them nor makes more
    // than it needs.
    ClearTargets();
    if (!board_) return;
    for (Vec2i cell : PropStrike::MissileTargetCells(*board_)) {
        eng::GameObject* marker = GetTargetObj();
        // Height 0.62 is just above a box body of the default height 0.55, so the marker is not
        // buried in it.
        marker->transform()->SetPosition(ToWorld(CellCentre(cell), 0.62f));
        // Only x and z start at 0; the marker spreads out flat at its full thickness.
        marker->transform()->SetLocalScale({0, 1, 0});
        eng::DOScale(marker->transform(), eng::Vec3{1, 1, 1}, 0.2f)->SetEase(eng::Ease::OutBack);
    }
}

void DravelinBomb::ClearTargets() {
    for (eng::GameObject* t : _targets) {
        t->SetActive(false);
        _targetPool.push_back(t);
    }
    _targets.clear();
}

eng::GameObject* DravelinBomb::GetTargetObj() {
    eng::GameObject* marker = nullptr;
    if (!_targetPool.empty()) {
        marker = _targetPool.back();
        _targetPool.pop_back();
    } else {
        marker = eng::GameObject::Create("Target", transform());
        auto mat = std::make_shared<eng::Material>("Unlit", eng::Color{1, 0.25f, 0.2f, 0.85f});
        mat->renderQueue = eng::Material::kQueueTransparent;
        marker->AddComponent<eng::MeshRenderer>(eng::Mesh::Box({0.5f, 0.04f, 0.5f}), mat);
    }
    marker->SetActive(true);
    // Each marker handed out is also listed here, which is how ClearTargets finds it later.
    _targets.push_back(marker);
    return marker;
}

void DravelinBomb::ShowBomb(Vec2i node, GameColor color, bool) {
    // The burst is coloured before the drop starts, as it shares its renderer between strikes.
    if (_particleRenderer && res_) _particleRenderer->SetSharedMaterial(res_->GetColorMat(color));
    ClearTargets();
    if (!_missile) return;
    eng::Vec3 ground = ToWorld(CellCentre(node));
    // The parent stands on the cell and the flight part moves inside it, from 6 above down to
    // local zero, where the burst appears.
    _missile->transform()->SetPosition(ground);
    _missile->transform()->SetEulerAngles({0, static_cast<float>(eng::Random::Range(-15, 15)), 0});
    _missileAnime->SetActive(true);
    _missileAnime->transform()->SetLocalPosition({0, kDropHeight, 0});
    eng::DOLocalMove(_missileAnime->transform(), eng::Vec3{0, 0, 0}, 1.0f)
        ->SetEase(eng::Ease::InQuad)
        ->OnComplete([this] {
            _missileAnime->SetActive(false);
            _explosion->SetActive(true);
            _explosion->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
            eng::DOScale(_explosion->transform(), 1.4f, 0.35f)
                ->SetEase(eng::Ease::OutQuad)
                ->OnComplete([this] { _explosion->SetActive(false); });
        })
        ->SetTarget(_missileAnime);
}

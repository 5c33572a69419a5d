/*
 * Builds a simple hammer from boxes and animates its swing and its burst. Init must come first;
 * the caller then places and activates the object, calls PlayAnime, and calls PlayEffect when the
 * blow has broken a box. The game's own strike is timed elsewhere, so the durations here have to
 * match it.
 */
#include "game/DravelinHammer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "game/DravelinMatRes.h"

void DravelinHammer::Init(DravelinMatRes& res) {
    res_ = &res;
    // A second Init only replaces the resources; the parts are built once.
    if (_head) return;
    // The level object carries no authored hammer: a plain one is made here.
    _head = eng::GameObject::Create("Head", transform());
    _head->AddComponent<eng::MeshRenderer>(
        eng::Mesh::Box({0.9f, 0.45f, 0.45f}, {0, 0.2f, 0}),
        std::make_shared<eng::Material>("Lit", eng::Color::FromHex(0x8D6E63)));
    // Hangs under the head, so the one tween on the head swings both.
    auto* handle = eng::GameObject::Create("Handle", _head->transform());
    handle->AddComponent<eng::MeshRenderer>(
        eng::Mesh::Box({0.14f, 1.4f, 0.14f}, {0, 1.1f, 0}),
        std::make_shared<eng::Material>("Lit", eng::Color::FromHex(0xFFCC80)));
    _fx = eng::GameObject::Create("Fx", transform());
    _particleRednerer = _fx->AddComponent<eng::MeshRenderer>(
        eng::Mesh::Box({1.2f, 0.2f, 1.2f}, {0, 0.1f, 0}), std::make_shared<eng::Material>());
    _fx->SetActive(false);
}

void DravelinHammer::PlayAnime(GameColor color) {
    if (_particleRednerer && res_) _particleRednerer->SetSharedMaterial(res_->GetColorMat(color));
    if (_head) {
        // Raised, then down on the target as the blow lands (0.65 s + 0.35 s).
        _head->transform()->SetLocalPosition({0, 3, 0});
        eng::DOLocalMove(_head->transform(), eng::Vec3{0, 0.6f, 0}, 0.9f)
            ->SetEase(eng::Ease::InBack)
            ->SetTarget(_head);
    }
    eng::GameObject* self = gameObject();
    // Switches off the whole object, so it has to be activated again before the next swing.
    eng::Tween::Delay(2.5f, [self] { self->SetActive(false); })->SetTarget(self);
}

void DravelinHammer::PlayEffect() {
    if (!_fx) return;
    _fx->SetActive(true);
    // Reset on each blow, because the previous burst left the scale at 1.3.
    _fx->transform()->SetLocalScale({0.4f, 1, 0.4f});
    eng::DOScale(_fx->transform(), 1.3f, 0.4f)->SetEase(eng::Ease::OutQuad)->OnComplete([this] {
        _fx->SetActive(false);
    });
}

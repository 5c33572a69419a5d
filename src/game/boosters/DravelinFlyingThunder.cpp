/*
 * Flies one thunder from its launch point to a board cell and plays its burst there. Awake
 * supplies a model when the template gave none, and Init stores the target and callback, then
 * starts the Fly routine, which times the growth, drift, blade swap and dive by fixed waits.
 * Update runs alongside and only turns the open propeller. Fly ends by calling the callback, whose
 * owner decides whether PlayExplosion follows and when the object goes.
 */
#include "game/boosters/DravelinFlyingThunder.h"

#include <cmath>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Shortcuts.h"
#include "game/DravelinGame.h"
#include "game/DravelinMatRes.h"

namespace {
eng::GameObject* Part(const char* name, eng::Transform* parent, eng::Vec3 size, uint32_t color,
                      eng::Vec3 at = {}) {
    auto* go = eng::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<eng::MeshRenderer>(
        eng::Mesh::Box(size), std::make_shared<eng::Material>("Lit", eng::Color::FromHex(color)));
    return go;
}
}  // namespace

void DravelinFlyingThunder::Awake() {
    // A template that filled _obj keeps its own parts; only an empty field leads to the built
    // model.
    if (!_obj) BuildModel();
}

// A yellow bomb body with a red fin, a spinning blade and a folded one.
void DravelinFlyingThunder::BuildModel() {
    _obj = Part("Model", transform(), {0.8f, 0.66f, 0.8f}, 0xFFC928);
    Part("Fin", _obj->transform(), {0.24f, 0.46f, 0.7f}, 0xFF5A5F, {0, 0.16f, -0.46f});
    _propeller =
        Part("Propeller", _obj->transform(), {1.4f, 0.06f, 0.18f}, 0x5C6E80, {0, 0.42f, 0});
    _propeller2 =
        Part("Propeller2", _obj->transform(), {0.14f, 0.05f, 0.5f}, 0x5C6E80, {0, 0.3f, 0});
    // The burst hangs on the root and not on _obj, so it stays visible when Fly hides the model
    // after the strike.
    auto* fx = eng::GameObject::Create("Explosion", transform());
    _explosion = fx->AddComponent<eng::ParticleSystem>();
    _explosion->playOnAwake = false;
    _explosion->looping = false;
    _explosion->duration = 0.3f;
    _explosion->startLifetime = 0.6f;
    _explosion->startSpeed = 4;
    _explosion->startSize = 0.25f;
    // 80 a second over the 0.3 s duration gives about 24 particles, under the cap of 30.
    _explosion->rateOverTime = 80;
    _explosion->maxParticles = 30;
}

void DravelinFlyingThunder::OnEnable() {
    _currentAngularSpeed = _initialAngularSpeed;
}

// The speed keeps growing by 1440 a second from its start of 360, so it is near 1368 when Fly
// folds the blade after 0.7 s. A folded propeller is inactive and is no longer turned.
void DravelinFlyingThunder::Update() {
    _currentAngularSpeed += _angularAcceleration * eng::Time::deltaTime();
    if (_propeller && _propeller->activeSelf())
        _propeller->transform()->SetLocalRotation(
            _propeller->transform()->localRotation() *
            eng::Quat::AngleAxis(_currentAngularSpeed * eng::Time::deltaTime(), _axis));
}

void DravelinFlyingThunder::Init(float angle, Vec2i node, Callback callback, int boardWidth) {
    _node = node;
    _callback = std::move(callback);
    if (_propeller) _propeller->SetActive(true);
    if (_propeller2) _propeller2->SetActive(false);
    StartRoutine(Fly(angle, boardWidth));
}

eng::Routine DravelinFlyingThunder::Fly(float angle, int boardWidth) {
    eng::Transform* t = transform();
    t->SetLocalScale({0, 0, 0});
    eng::DOScale(t, 1.0f, 0.5f);
    // A board 10 cells wide gives a drift of 2 units. The move lasts 1 s, the same as the two
    // waits below together, so the dive starts from where the drift ended.
    const float drift = static_cast<float>(boardWidth) * 0.2f;
    eng::Vec3 p = t->position();
    eng::DOMove(t, {p.x + std::cos(angle) * drift, p.y, p.z + std::sin(angle) * drift}, 1.0f);
    co_await eng::WaitSeconds(0.7);
    if (_propeller) _propeller->SetActive(false);
    if (_propeller2) _propeller2->SetActive(true);
    co_await eng::WaitSeconds(0.3);

    eng::Vec3 from = t->position();
    // The half steps aim at the cell's centre on the ground: cell (3, 4) becomes (3.5, 0, 4.5).
    eng::Vec3 to{_node.x + 0.5f, 0, _node.y + 0.5f};
    eng::Vec3 way = to - from;
    float d = way.Length();
    // The cross product with the up axis is a level sideways direction. It is zero when the target
    // lies straight below, and the length test then avoids dividing by zero and leaves the path
    // unbent.
    eng::Vec3 side = eng::Vec3::Cross(way, {0, 1, 0});
    if (side.Length() > 0) side = side * (1.0f / side.Length());
    eng::Vec3 bend = (from + to) * 0.5f + side * (d * eng::Random::Range(-0.25f, 0.25f));
    // Each unit of straight distance takes 0.15 s, so 6 units take 0.9 s; the wait below uses the
    // same time, so the callback comes at the landing.
    float time = d * 0.15f;
    eng::DOPath(t, {bend, to}, time, 10)->SetEase(eng::Ease::InQuad);
    co_await eng::WaitSeconds(time);
    if (_callback) _callback(this, _node);
    if (_obj) _obj->SetActive(false);
}

// Without a running game or its DravelinMatRes the burst still plays, with the material it already
// has.
void DravelinFlyingThunder::PlayExplosion(GameColor color) {
    if (!_explosion) return;
    if (DravelinGame* game = DravelinGame::Instance)
        if (auto* res = game->gameObject()->GetComponent<DravelinMatRes>())
            _explosion->material = res->GetColorMat(color);
    _explosion->Play();
}

void DravelinFlyingThunder::Describe(eng::ComponentFields& f) {
    f.Add("_obj", &DravelinFlyingThunder::_obj);
    f.Add("_propeller", &DravelinFlyingThunder::_propeller);
    f.Add("_propeller2", &DravelinFlyingThunder::_propeller2);
    f.Add("_explosion", &DravelinFlyingThunder::_explosion);
    f.Add("_initialAngularSpeed", &DravelinFlyingThunder::_initialAngularSpeed);
    f.Add("_angularAcceleration", &DravelinFlyingThunder::_angularAcceleration);
}

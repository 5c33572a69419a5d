/*
 * Turns objects about z each frame: each component works out its own angle from delta time and
 * writes it through SetZ, which leaves x and y as they were.
 */
#include "ui/UI_Rotations.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace {
void SetZ(eng::Transform* t, float degrees) {
    eng::Vec3 e = t->localEulerAngles();
    e.z = degrees;
    t->SetLocalEulerAngles(e);
}
}  // namespace

void UI_AutoRotate::Update() {
    // Counts from 0, not from the object's own angle.
    _degress -= _speed * eng::Time::deltaTime();
    if (_degress < -360) _degress += 360;
    SetZ(_rt ? _rt : transform(), _degress);
}

void UI_AutoRotate::Describe(eng::ComponentFields& f) {
    f.Add("_rt", &UI_AutoRotate::_rt);
}

void UI_Rotate::Update() {
    if (!_started) {
        _started = true;
        // Taken on the first update, so the turn continues from the angle the object already has.
        _degrees = transform()->localEulerAngles().z;
    }
    if (RotateTime <= 0) return;
    _degrees = std::fmod(_degrees + 360 * eng::Time::deltaTime() / RotateTime, 360.0f);
    SetZ(transform(), _degrees);
}

void UI_Rotate::Describe(eng::ComponentFields& f) {
    f.Add("RotateTime", &UI_Rotate::RotateTime);
}

void UI_SmallRotate::Start() {
    _startAngle = transform()->localEulerAngles().z;
    // Brings the angle into the signed range: 350 becomes -10, so the rock to -20 spans 10 degrees
    // instead of 370.
    if (_startAngle > 180) _startAngle -= 360;
}

void UI_SmallRotate::Update() {
    _elapsed += eng::Time::deltaTime();
    const float leg = std::fmod(_elapsed, 2 * kLegTime);
    // Rises to 1 and falls back: 1.5 seconds gives 0.5 on the way home.
    const float out = leg < kLegTime ? leg / kLegTime : 2 - leg / kLegTime;
    const float eased = eng::Evaluate(eng::kDefaultEase, out);
    SetZ(transform(), _startAngle + (kEndAngle - _startAngle) * eased);
}

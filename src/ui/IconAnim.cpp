/*
 * Update advances a clock that starts at minus the delay, SwingAt turns it into a progress, and
 * Apply blends the subclass's rest value towards its peak. Capture runs once, right before the
 * first Apply, so the rest value is the one in place when the motion begins, not the one at Start.
 * Without a RectTransform nothing runs.
 */
#include "ui/IconAnim.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

float IconAnimBase::SwingAt(float t, float waitTime) {
    const float swings = kHalfSwing * kHalfSwings;
    const float cycle = swings + std::max(waitTime, 0.0f);
    const float p = std::fmod(std::max(t, 0.0f), cycle);
    if (p >= swings) return 0;
    // At p = 0.75, half is 1 and the ease is read at 0.5; odd halves are mirrored, so the icon is
    // on its way back.
    const int half = static_cast<int>(p / kHalfSwing);
    const float eased = eng::Evaluate(eng::kDefaultEase, (p - half * kHalfSwing) / kHalfSwing);
    return half % 2 == 0 ? eased : 1 - eased;
}

void IconAnimBase::Start() {
    if (!_rt) _rt = dynamic_cast<eng::RectTransform*>(transform());
    _elapsed = -_delay;  // a delay of 0 or less starts at once
    if (_elapsed > 0) _elapsed = 0;
}

void IconAnimBase::Update() {
    if (!_rt) return;
    _elapsed += eng::Time::deltaTime();
    if (_elapsed < 0) return;
    if (!_running) {
        _running = true;
        Capture();
    }
    Apply(SwingAt(_elapsed, _waitTime));
}

void IconAnimBase::DescribeBase(eng::ComponentFields& f) {
    f.Add("_delay", &IconAnimBase::_delay);
    f.Add("_waitTime", &IconAnimBase::_waitTime);
    f.Add("_rt", &IconAnimBase::_rt);
}

void IconAnim1::Capture() {
    _restY = _rt->anchoredPosition().y;
}

void IconAnim1::Apply(float progress) {
    // x is read afresh and written back as it was, so only y belongs to the swing.
    eng::Vec2 p = _rt->anchoredPosition();
    p.y = _restY + (kPeakY - _restY) * progress;
    _rt->SetAnchoredPosition(p);
}

void IconAnim2::Capture() {
    _restScaleY = _rt->localScale().y;
}

void IconAnim2::Apply(float progress) {
    eng::Vec3 s = _rt->localScale();
    s.y = _restScaleY + (kPeakScaleY - _restScaleY) * progress;
    _rt->SetLocalScale(s);
}

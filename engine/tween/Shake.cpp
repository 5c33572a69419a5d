/*
 * Precomputes a random shake as a list of offsets, one per swing, then interpolates between
 * neighbours. The constructor does all the random work, so Offset gives the same answer for the
 * same progress.
 */
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Clock.h"

namespace eng {

Vec3 RandomUnitVector() {
    // Rejecting points outside the unit ball keeps the cube's corners from being favoured, and the
    // lower bound avoids dividing by a tiny length.
    for (;;) {
        Vec3 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        float l = v.Length();
        if (l > 0.05f && l <= 1) return v / l;
    }
}

Shake::Shake(float duration, const Vec3& strength, int vibrato, float randomness, bool fadeOut) {
    // A vibrato of 10 over 0.3 s gives 3 keys: full strength, half strength when fading, then
    // zero.
    const int swings = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    const Vec3 mask{strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f,
                    strength.z != 0 ? 1.0f : 0.0f};
    auto onAxes = [&](Vec3 d) {
        Vec3 m = Vec3::Scale(d, mask).Normalized();
        return m.SqrLength() > 0 ? m : mask.Normalized();
    };
    Vec3 dir = onAxes(RandomUnitVector());
    for (int i = 0; i < swings - 1; ++i) {
        if (i > 0) {
            Vec3 axis = Vec3::Cross(dir, RandomUnitVector()).Normalized();
            if (axis.SqrLength() == 0) axis = Vec3::Up();
            float angle = Random::Range(-randomness, randomness);
            dir = onAxes(Quat::AngleAxis(angle, axis) * -dir);
        }
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / (swings - 1) : 1.0f;
        keys_.push_back(Vec3::Scale(dir, strength) * fade);
    }
    keys_.push_back({});
}

Vec3 Shake::Offset(float t) const {
    t = Clamp01(t);
    float pos = t * static_cast<float>(keys_.size());
    // At t = 1 pos equals the key count, so the index is held at the last key and frac becomes 1.
    size_t i = std::min(keys_.size() - 1, static_cast<size_t>(pos));
    float frac = pos - static_cast<float>(i);
    Vec3 from = i == 0 ? Vec3{} : keys_[i - 1];
    return Vec3::Lerp(from, keys_[i], frac);
}

}  // namespace eng

/*
 * Builds tweens that read and write one transform property. The DO functions choose a getter, a
 * setter and an end value, and all of them go through Make, which wraps the accessors around a
 * weak handle and sets the transform as target. Jumps, shakes and paths also pass an evaluator
 * that computes the value from the start value and the progress.
 */
#include "engine/tween/Shortcuts.h"

#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/Path.h"
#include "engine/tween/Shake.h"

namespace eng {

namespace {

// evaluate stays empty for plain moves, scales and rotations; jumps, shakes and paths supply one.
template <class T, class Get, class Set>
TweenPtr Make(Transform* t, Get get, Set set, T end, float duration,
              typename Tweener<T>::Evaluator evaluate = {}) {
    // The tween may outlive the object, so the accessors hold a weak handle and look the transform
    // up on every call; a raw pointer could dangle.
    Weak<Transform> w(t);
    auto tween = std::make_shared<Tweener<T>>(
        [w, get]() -> T {
            Transform* x = w.Get();
            return x ? get(x) : T{};
        },
        [w, set](const T& v) {
            if (Transform* x = w.Get()) set(x, v);
        },
        end, duration, std::move(evaluate));
    // The target lets KillTarget find this tween and makes Goto stop it once the object is being
    // destroyed.
    return Tween::Adopt(tween)->SetTarget(t);
}

Vec3 Position(Transform* x) {
    return x->position();
}
void SetPosition(Transform* x, const Vec3& v) {
    x->SetPosition(v);
}
Vec3 LocalPosition(Transform* x) {
    return x->localPosition();
}
void SetLocalPosition(Transform* x, const Vec3& v) {
    x->SetLocalPosition(v);
}

// One axis of a position tween; the other axes stay free for other tweens.
template <float Vec3::*Axis>
TweenPtr MoveAxis(Transform* t, float end, float duration, bool local) {
    auto get = [local](Transform* x) { return (local ? LocalPosition(x) : Position(x)).*Axis; };
    auto set = [local](Transform* x, float v) {
        // The position is read afresh on each write, so X and Y tweens running together each keep
        // the other's latest value.
        Vec3 p = local ? LocalPosition(x) : Position(x);
        p.*Axis = v;
        local ? SetLocalPosition(x, p) : SetPosition(x, p);
    };
    return Make<float>(t, get, set, end, duration);
}

// FastBeyond360 blends the angles as numbers, so 0 to 360 passes 180 halfway. The other mode
// blends quaternions, where 360 and 0 are the same orientation and a full turn shows no movement.
TweenPtr Rotate(Transform* t, const Vec3& endEuler, float duration, RotateMode mode, bool local) {
    if (mode == RotateMode::FastBeyond360) {
        auto get = [local](Transform* x) {
            return local ? x->localEulerAngles() : x->eulerAngles();
        };
        auto set = [local](Transform* x, const Vec3& e) {
            local ? x->SetLocalEulerAngles(e) : x->SetEulerAngles(e);
        };
        return Make<Vec3>(t, get, set, endEuler, duration);
    }
    auto get = [local](Transform* x) { return local ? x->localRotation() : x->rotation(); };
    auto set = [local](Transform* x, const Quat& q) {
        local ? x->SetLocalRotation(q) : x->SetRotation(q);
    };
    return Make<Quat>(t, get, set, Quat::Euler(endEuler), duration);
}

}  // namespace

TweenPtr DOMove(Transform* t, const Vec3& end, float duration) {
    return Make<Vec3>(t, Position, SetPosition, end, duration);
}
TweenPtr DOMoveX(Transform* t, float end, float duration) {
    return MoveAxis<&Vec3::x>(t, end, duration, false);
}
TweenPtr DOMoveY(Transform* t, float end, float duration) {
    return MoveAxis<&Vec3::y>(t, end, duration, false);
}
TweenPtr DOMoveZ(Transform* t, float end, float duration) {
    return MoveAxis<&Vec3::z>(t, end, duration, false);
}
// Works in the parent's space, so the object keeps following a moving parent, while DOMove aims at
// a fixed world point.
TweenPtr DOLocalMove(Transform* t, const Vec3& end, float duration) {
    return Make<Vec3>(t, LocalPosition, SetLocalPosition, end, duration);
}
TweenPtr DOLocalMoveX(Transform* t, float end, float duration) {
    return MoveAxis<&Vec3::x>(t, end, duration, true);
}
TweenPtr DOLocalMoveY(Transform* t, float end, float duration) {
    return MoveAxis<&Vec3::y>(t, end, duration, true);
}
TweenPtr DOLocalMoveZ(Transform* t, float end, float duration) {
    return MoveAxis<&Vec3::z>(t, end, duration, true);
}

TweenPtr DOScale(Transform* t, const Vec3& end, float duration) {
    return Make<Vec3>(
        t, [](Transform* x) { return x->localScale(); },
        [](Transform* x, const Vec3& s) { x->SetLocalScale(s); }, end, duration);
}
TweenPtr DOScale(Transform* t, float end, float duration) {
    return DOScale(t, Vec3{end, end, end}, duration);
}

TweenPtr DORotate(Transform* t, const Vec3& endEuler, float duration, RotateMode mode) {
    return Rotate(t, endEuler, duration, mode, false);
}
TweenPtr DOLocalRotate(Transform* t, const Vec3& endEuler, float duration, RotateMode mode) {
    return Rotate(t, endEuler, duration, mode, true);
}
TweenPtr DORotateQuaternion(Transform* t, const Quat& end, float duration) {
    return Make<Quat>(
        t, [](Transform* x) { return x->rotation(); },
        [](Transform* x, const Quat& q) { x->SetRotation(q); }, end, duration);
}

TweenPtr DOJump(Transform* t, const Vec3& end, float jumpPower, int numJumps, float duration) {
    // With 0 jumps s would stay 0 until the end and the arc would be flat.
    numJumps = std::max(1, numJumps);
    auto arc = [jumpPower, numJumps](const Vec3& from, const Vec3& to, float linear, float eased) {
        // s is the progress within the current jump: with 2 jumps, linear 0.75 gives 1.5 - 1 =
        // 0.5.
        float s = linear >= 1 ? 1.0f : linear * numJumps - std::floor(linear * numJumps);
        // 4 * s * (1 - s) is 0 at both ends of a jump and 1 at s = 0.5, so jumpPower is the peak
        // height. The travel follows the ease while the height follows linear time, so the jumps
        // last equally long.
        return Vec3::Lerp(from, to, eased) + Vec3::Up() * (jumpPower * 4 * s * (1 - s));
    };
    return Make<Vec3>(t, Position, SetPosition, end, duration, arc);
}

TweenPtr DOShakePosition(Transform* t, float duration, const Vec3& strength, int vibrato,
                         float randomness, bool snapping, bool fadeOut) {
    // The swings are drawn when the tween is made, so its loops repeat the same shake.
    auto shake = std::make_shared<Shake>(duration, strength, vibrato, randomness, fadeOut);
    auto eval = [shake, snapping](const Vec3& from, const Vec3&, float linear, float) {
        Vec3 p = from + shake->Offset(linear);
        // Rounds the whole position, not just the offset, so the object stays on whole local
        // units.
        if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        return p;
    };
    // The evaluator ignores both the end value and the eased progress, so a different ease would
    // not alter the shake.
    return Make<Vec3>(t, LocalPosition, SetLocalPosition, Vec3{}, duration, eval)
        ->SetEase(Ease::Linear);
}

TweenPtr DOShakeScale(Transform* t, float duration, const Vec3& strength, int vibrato,
                      float randomness, bool fadeOut) {
    // Offsets are added to the starting scale, so a strength of 0.2 on a scale of 1 stays between
    // 0.8 and 1.2.
    auto shake = std::make_shared<Shake>(duration, strength, vibrato, randomness, fadeOut);
    auto eval = [shake](const Vec3& from, const Vec3&, float linear, float) {
        return from + shake->Offset(linear);
    };
    return Make<Vec3>(
               t, [](Transform* x) { return x->localScale(); },
               [](Transform* x, const Vec3& s) { x->SetLocalScale(s); }, Vec3{}, duration, eval)
        ->SetEase(Ease::Linear);
}

TweenPtr DOPath(Transform* t, std::vector<Vec3> waypoints, float duration, int resolution) {
    // The path starts where the object stands when the tween starts.
    auto path = std::make_shared<std::unique_ptr<CatmullRomPath>>();
    // A lambda's captures are const and are copied with it, so the path lives in a shared slot
    // that the first call can fill and later calls find.
    auto eval = [path, waypoints = std::move(waypoints), resolution](const Vec3& from, const Vec3&,
                                                                     float, float eased) {
        // Built on the first evaluation, because from is not known earlier, and kept for later
        // loops.
        if (!*path) {
            std::vector<Vec3> points{from};
            points.insert(points.end(), waypoints.begin(), waypoints.end());
            *path = std::make_unique<CatmullRomPath>(std::move(points), resolution);
        }
        // The path clamps its input, so an overshooting ease such as OutBack holds at the end
        // point instead of going past it.
        return (*path)->Evaluate(eased);
    };
    return Make<Vec3>(t, Position, SetPosition, Vec3{}, duration, eval);
}

}  // namespace eng

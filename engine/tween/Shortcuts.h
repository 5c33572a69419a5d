#pragma once
// Ready-made tweens of a transform. Each targets the transform, so it stops
// unseen when the object goes, and DOKill(transform) ends them all.
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class Transform;

// Fast: the shortest way to the end rotation. FastBeyond360: Euler angles
// interpolated as given, so (0, 0, 360) is one full turn.
enum class RotateMode { Fast, FastBeyond360 };

TweenPtr DOMove(Transform* t, const Vec3& end, float duration);
TweenPtr DOMoveX(Transform* t, float end, float duration);
TweenPtr DOMoveY(Transform* t, float end, float duration);
TweenPtr DOMoveZ(Transform* t, float end, float duration);
TweenPtr DOLocalMove(Transform* t, const Vec3& end, float duration);
TweenPtr DOLocalMoveX(Transform* t, float end, float duration);
TweenPtr DOLocalMoveY(Transform* t, float end, float duration);
TweenPtr DOLocalMoveZ(Transform* t, float end, float duration);

TweenPtr DOScale(Transform* t, const Vec3& end, float duration);
TweenPtr DOScale(Transform* t, float end, float duration);

TweenPtr DORotate(Transform* t, const Vec3& endEuler, float duration,
                  RotateMode mode = RotateMode::Fast);
TweenPtr DOLocalRotate(Transform* t, const Vec3& endEuler, float duration,
                       RotateMode mode = RotateMode::Fast);
TweenPtr DORotateQuaternion(Transform* t, const Quat& end, float duration);

// `numJumps` arcs of `jumpPower` (world up) from the start to `end`.
TweenPtr DOJump(Transform* t, const Vec3& end, float jumpPower, int numJumps, float duration);

// Shakes around the local position / scale and comes back to it.
TweenPtr DOShakePosition(Transform* t, float duration, const Vec3& strength, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenPtr DOShakeScale(Transform* t, float duration, const Vec3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

// Along a Catmull-Rom curve through the waypoints (world space), starting
// from where the object is; `resolution` samples measure each segment.
TweenPtr DOPath(Transform* t, std::vector<Vec3> waypoints, float duration, int resolution = 10);

// Kills every tween targeting `target`; returns how many.
inline int DOKill(const Object* target, bool complete = false) {
    return Tween::KillTarget(target, complete);
}

}  // namespace eng

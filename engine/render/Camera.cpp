/*
 * Converts between world and screen positions for a perspective view and keeps the list of enabled
 * cameras. Screen points carry the view depth in z, so WorldToScreenPoint and ScreenToWorldPoint
 * undo each other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/tween/Shortcuts.h"

namespace eng {

int Camera::pixelWidth() const {
    // An explicit size wins over the display's; 720 by 1280 serves when neither is known.
    if (pixelWidth_ > 0) return pixelWidth_;
    Display* d = Display::Main();
    return d && d->width() > 0 ? d->width() : 720;
}

int Camera::pixelHeight() const {
    if (pixelHeight_ > 0) return pixelHeight_;
    Display* d = Display::Main();
    return d && d->height() > 0 ? d->height() : 1280;
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

Vec3 Camera::WorldToViewPoint(const Vec3& world) const {
    return transform()->rotation().Inverse() * (world - transform()->position());
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewPoint(world);
    float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    // Keeps the division finite at zero depth. Negative depths keep their sign, so points behind
    // the camera come out mirrored; the returned z tells them apart.
    float z = std::fabs(v.z) > 1e-6f ? v.z : 1e-6f;
    float nx = v.x / (z * tanHalf * aspect());
    float ny = v.y / (z * tanHalf);
    // With a 90 degree field, aspect 1 and 100 by 100 pixels, the view point (1, 0, 2) gives nx =
    // 0.5 and lands at (75, 50).
    return {(nx + 1) * 0.5f * pixelWidth(), (ny + 1) * 0.5f * pixelHeight(), v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    float nx = screen.x / pixelWidth() * 2 - 1;
    float ny = screen.y / pixelHeight() * 2 - 1;
    Vec3 view{nx * tanHalf * aspect() * screen.z, ny * tanHalf * screen.z, screen.z};
    return transform()->position() + transform()->rotation() * view;
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    Vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Two depths on the same pixel give the ray's direction; the distance of 1 is arbitrary, as
    // the result is normalized.
    Vec3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

TweenPtr Camera::Shake(float duration, const Vec3& strength, int vibrato, float randomness,
                       bool fadeOut) {
    return DOShakePosition(transform(), duration, strength, vibrato, randomness, false, fadeOut);
}

void Camera::OnEnable() {
    enabled_.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabled_, this);
}

Camera* Camera::main() {
    for (Camera* c : enabled_)
        if (c->isMain_) return c;
    // With no camera marked as main, the one enabled earliest is used.
    return enabled_.empty() ? nullptr : enabled_.front();
}

std::vector<Camera*> Camera::allCameras() {
    // Sorts a copy, since main() depends on the order of enabling. Cameras of equal depth keep
    // that order.
    std::vector<Camera*> out = enabled_;
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace eng

/*
 * Paints a rect with a rectangular hole in it and lets pointer hits fall through the hole. Paint
 * and Hit both ask HoleInLocalSpace on each call, so the hole follows a moving target without
 * being told.
 */
#include "engine/ui/CutoutMask.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIPainter.h"

namespace eng {

// With a target, this is the box around its four corners in this object's space, so a rotated
// target gives a hole larger than itself.
Rect CutoutMask::HoleInLocalSpace() const {
    if (!target_) return holeRect_;
    Vec3 c[4];
    target_->GetWorldCorners(c);
    Mat4 toLocal = transform()->worldToLocalMatrix();
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vec3& w : c) {
        Vec3 p = toLocal.MultiplyPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void CutoutMask::Paint(UIPainter& painter, const Mat4& world, const Rect& r) {
    Rect h = HoleInLocalSpace();
    float hx0 = std::clamp(h.x, r.x, r.x + r.width),
          hx1 = std::clamp(h.x + h.width, r.x, r.x + r.width);
    float hy0 = std::clamp(h.y, r.y, r.y + r.height),
          hy1 = std::clamp(h.y + h.height, r.y, r.y + r.height);
    // For a 100 x 100 rect at the origin and the hole {20, 30, 40, 10}, above is {0, 40, 100, 60}
    // and right is {60, 30, 40, 10}. The strips do not overlap, so a translucent colour is not
    // blended twice.
    const Rect parts[4] = {
        {r.x, hy1, r.width, r.y + r.height - hy1},  // above
        {r.x, r.y, r.width, hy0 - r.y},             // below
        {r.x, hy0, hx0 - r.x, hy1 - hy0},           // left
        {hx1, hy0, r.x + r.width - hx1, hy1 - hy0}  // right
    };
    for (const Rect& p : parts) {
        if (p.width <= 0 || p.height <= 0) continue;
        Vec3 c[4];
        WorldCorners(world, p, c);
        painter.Fill(c, color_);
    }
}

bool CutoutMask::Hit(Vec2 local, const Rect& rect) const {
    return rect.Contains(local) && !HoleInLocalSpace().Contains(local);
}

void CutoutMask::Describe(ComponentFields& f) {
    f.Add("color", &CutoutMask::color_);
    f.Add("raycastTarget", &CutoutMask::raycastTarget_);
    f.Add("target", &CutoutMask::target_);
    f.Custom("holeRect", [](Component& c, const nlohmann::json& j, PrefabContext&) {
        if (!j.is_array() || j.size() != 4) return false;
        // SetHoleRect also clears the target, so a holeRect applied after one replaces it.
        static_cast<CutoutMask&>(c).SetHoleRect(
            {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()});
        return true;
    });
}

}  // namespace eng

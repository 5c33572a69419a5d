/*
 * Helpers that carry a graphic's local rect into world space for painting.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void WorldCorners(const Mat4& m, const Rect& r, Vec3 out[4]) {
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

Vec2 PixelScale(const Mat4& m) {
    // The lengths of the transformed unit axes ignore rotation and mirroring: a quarter turn at
    // scale 2 still gives {2, 2}.
    Vec3 x = m.MultiplyVector({1, 0, 0}), y = m.MultiplyVector({0, 1, 0});
    return {x.Length(), y.Length()};
}

}  // namespace eng

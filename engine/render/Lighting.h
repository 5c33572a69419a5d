#pragma once
// The one light of a scene: a directional light plus an ambient term.
#include "engine/core/Math.h"

namespace eng {

struct Lighting {
    // The way the light travels: from above, behind the viewer, a little left.
    Vec3 direction = Vec3{-0.3f, -1.0f, 0.45f}.Normalized();
    float ambient = 0.45f;
    float diffuse = 0.6f;

    // Brightness of a surface with this world normal.
    float Intensity(const Vec3& normal) const {
        float d = -Vec3::Dot(normal, direction);
        return ambient + diffuse * (d > 0 ? d : 0);
    }
    Color Shade(const Color& c, const Vec3& normal) const {
        float k = Intensity(normal);
        return {c.r * k, c.g * k, c.b * k, c.a};
    }
};

}  // namespace eng

#pragma once
// The one light of a scene: a directional light plus an ambient term, and a
// highlight for glossy surfaces where the light glances towards the eye.
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

struct Lighting {
    // The way the light travels: from above, behind the viewer, a little left.
    Vec3 direction = Vec3{-0.3f, -1.0f, 0.45f}.Normalized();
    float ambient = 0.45f;
    float diffuse = 0.6f;
    bool operator==(const Lighting&) const = default;

    // Brightness of a surface with this world normal.
    float Intensity(const Vec3& normal) const {
        float d = -Vec3::Dot(normal, direction);
        return ambient + diffuse * (d > 0 ? d : 0);
    }
    Color Shade(const Color& c, const Vec3& normal) const {
        float k = Intensity(normal);
        return {c.r * k, c.g * k, c.b * k, c.a};
    }
    // Blinn-Phong highlight (0..gloss) of a surface with this normal seen
    // along `toEye` (unit, from the surface to the eye).
    float Highlight(const Vec3& normal, const Vec3& toEye, float gloss, float shininess) const {
        if (gloss <= 0) return 0;
        Vec3 half = (toEye - direction).Normalized();
        float d = Vec3::Dot(normal, half);
        return d > 0 ? gloss * std::pow(d, shininess) : 0;
    }
    // Shade plus a white highlight.
    Color ShadeGlossy(const Color& c, const Vec3& normal, const Vec3& toEye, float gloss,
                      float shininess) const {
        Color s = Shade(c, normal);
        float h = Highlight(normal, toEye, gloss, shininess);
        return {s.r + h, s.g + h, s.b + h, c.a};
    }
};

}  // namespace eng

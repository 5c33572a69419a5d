/*
 * Describes a box by its two opposite corners and derives center and size from them on demand.
 * Points on the faces count as inside.
 */
#pragma once
// An axis-aligned box.
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

struct Bounds {
    Vec3 min, max;
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() * 0.5f; }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
               p.z <= max.z;
    }
    // Only ever grows the box, so min and max should both start at a first real point.
    void Encapsulate(const Vec3& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace eng

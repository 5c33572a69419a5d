#pragma once
// Curves that tweens move things along.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Point at t (0..1) of the cubic Bezier curve from p0 to p3 with the handles
// c1 (leaving p0) and c2 (arriving at p3). Works for Vec2 and Vec3.
template <class V>
V BezierPoint(const V& p0, const V& c1, const V& c2, const V& p3, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

// A Catmull-Rom spline through every point, walked at an even speed: each
// segment is measured with `resolution` samples.
class CatmullRomPath {
  public:
    CatmullRomPath(std::vector<Vec3> points, int resolution = 10);

    // Point after the fraction t (0..1) of the path's length.
    Vec3 Evaluate(float t) const;
    float length() const { return length_; }
    const std::vector<Vec3>& points() const { return points_; }

  private:
    Vec3 SegmentPoint(size_t segment, float u) const;

    std::vector<Vec3> points_;
    int resolution_;
    std::vector<float> cumulative_;  // length up to each sample
    float length_ = 0;
};

}  // namespace eng

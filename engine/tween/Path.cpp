/*
 * Builds a smooth curve through the given points and walks it by distance rather than by curve
 * parameter. The constructor samples every segment into a running table of lengths. Evaluate
 * searches that table and hands the matching segment and parameter to SegmentPoint.
 */
#include "engine/tween/Path.h"

#include <algorithm>

namespace eng {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
    cumulative_.push_back(0);
    if (points_.size() < 2) return;
    Vec3 last = points_.front();
    for (size_t s = 0; s + 1 < points_.size(); ++s)
        for (int i = 1; i <= resolution_; ++i) {
            Vec3 p = SegmentPoint(s, static_cast<float>(i) / resolution_);
            length_ += Vec3::Distance(last, p);
            cumulative_.push_back(length_);
            last = p;
        }
}

Vec3 CatmullRomPath::SegmentPoint(size_t s, float u) const {
    const size_t n = points_.size();
    const Vec3& p1 = points_[s];
    const Vec3& p2 = points_[s + 1];
    // Mirrored phantom points keep the ends straight.
    Vec3 p0 = s > 0 ? points_[s - 1] : p1 * 2 - p2;
    Vec3 p3 = s + 2 < n ? points_[s + 2] : p2 * 2 - p1;
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

Vec3 CatmullRomPath::Evaluate(float t) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || length_ <= 0) return points_.front();
    if (t <= 0) return points_.front();
    if (t >= 1) return points_.back();
    float target = t * length_;
    auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), target);
    // Entry 0 is the start of the path, so a hit there is moved to 1 to keep sample - 1 valid.
    size_t sample = std::max<size_t>(1, static_cast<size_t>(it - cumulative_.begin()));
    float a = cumulative_[sample - 1], b = cumulative_[sample];
    float within = b > a ? (target - a) / (b - a) : 0;
    // With resolution 10, sample 13 lies in segment 12 / 10 = 1, and with within = 0.5, u is (2 +
    // 0.5) / 10 = 0.25.
    size_t segment = (sample - 1) / resolution_;
    float u = (static_cast<float>((sample - 1) % resolution_) + within) / resolution_;
    return SegmentPoint(segment, u);
}

}  // namespace eng

/*
 * Implements the longer quaternion, matrix, angle and plane operations. In a product the
 * right-hand factor acts first, and angles are passed in degrees while the trigonometry runs in
 * radians. Several degenerate inputs get a fallback value instead of an error, such as identity
 * for a quaternion of almost no length. The functions share no state, so they can be called in any
 * order.
 */
#include "engine/core/Math.h"

namespace eng {

Vec3 Quat::operator*(const Vec3& v) const {
    // v' = q v q^-1, expanded.
    Vec3 u{x, y, z};
    // For a unit quaternion the product reduces to v + 2w(u x v) + 2u x (u x v), and t holds the
    // shared 2(u x v). With 90 degrees about y and v = (1, 0, 0), t is (0, 0, -1.414), t * w gives
    // z = -1, Cross(u, t) gives x = -1, and the result is (0, 0, -1).
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-8f) return Identity();
    return {x / l, y / l, z / l, w / l};
}

Quat Quat::AngleAxis(float degrees, const Vec3& axis) {
    Vec3 a = axis.Normalized();
    // The half angle is needed because q v q^-1 applies the quaternion twice.
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::Euler(const Vec3& d) {
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

// Brings an angle into [0, 360). fmod keeps the sign, so -90 stays -90 and then becomes 270. The
// last test turns values just under a full turn into 0: -0.0001 would otherwise come out as about
// 359.9999, or round up to 360 itself.
static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 359.9995f) a = 0;
    return a;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, for which asin returns NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about 0.26 degrees of straight up or down, yaw and roll turn about the same axis and
    // only their combination can be recovered. Roll is set to 0 and yaw takes it all: Euler(90,
    // 30, 10) reads back as (90, 20, 0), which is the same rotation.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quat Quat::Slerp(const Quat& a, const Quat& bIn, float t) {
    Quat b = bIn;
    float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping b makes the blend take the shorter way round.
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sin(theta) is close to 0 and the division below would lose
    // precision, so the components are blended linearly and normalised. t is not clamped in either
    // path.
    if (cosTheta > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::Angle(const Quat& a, const Quat& b) {
    // atan2 of the relative rotation stays precise near zero, unlike acos.
    Quat d = a.Inverse() * b;
    float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // fabs treats q and -q alike, which keeps the result in 0 to 180.
    return 2.0f * std::atan2(v, std::fabs(d.w)) * kRad2Deg;
}

Quat Quat::LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = forward.Normalized();
    Vec3 r = Vec3::Cross(up, f).Normalized();
    // When forward is parallel to up, the cross product vanishes and Normalized gives zero, so
    // world x stands in as the right axis. Forward (0, 1, 0) with the default up then gives u =
    // (0, 0, -1). A zero forward ends as the identity rotation.
    if (r.SqrLength() < 1e-10f) r = {1, 0, 0};
    Vec3 u = Vec3::Cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch first finds a component that is not small, and s is four times that component,
    // so the divisions stay stable. Identity has trace 3, s = 4 and w = 1. A half turn has trace
    // -1 and w = 0, so it must use one of the other branches.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += At(rr, k) * o.At(k, c);
            r.At(rr, c) = s;
        }
    return r;
}

Vec4 Mat4::MultiplyPoint4(const Vec3& p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3),
            At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3)};
}

Vec3 Mat4::MultiplyPoint(const Vec3& p) const {
    Vec4 v = MultiplyPoint4(p);
    // A w near zero, as for a point in the camera plane of a perspective matrix, would blow up the
    // result, so such a point is returned undivided.
    float w = std::fabs(v.w) > 1e-12f ? v.w : 1.0f;
    return {v.x / w, v.y / w, v.z / w};
}

// Leaves out the translation column, so directions are turned and scaled but not moved.
Vec3 Mat4::MultiplyVector(const Vec3& v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

// Builds the transposed cofactors and divides them by the determinant. The formula holds for
// row-major and column-major storage alike, because transposing a matrix transposes its inverse.
Mat4 Mat4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A matrix with no usable inverse, such as one with zero scale on an axis, gives identity, and
    // the caller gets no other sign of it. A uniform scale of 0.001 has a determinant of 1e-9 and
    // is still inverted.
    if (std::fabs(det) < 1e-20f) return r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

Mat4 Mat4::TRS(const Vec3& t, const Quat& q, const Vec3& s) {
    Mat4 r;
    // The columns are the images of the three axes, so a point is scaled first, then rotated, then
    // translated.
    Vec3 cx = q * Vec3{1, 0, 0} * s.x;
    Vec3 cy = q * Vec3{0, 1, 0} * s.y;
    Vec3 cz = q * Vec3{0, 0, 1} * s.z;
    r.m[0] = cx.x, r.m[1] = cx.y, r.m[2] = cx.z, r.m[3] = 0;
    r.m[4] = cy.x, r.m[5] = cy.y, r.m[6] = cy.z, r.m[7] = 0;
    r.m[8] = cz.x, r.m[9] = cz.y, r.m[10] = cz.z, r.m[11] = 0;
    r.m[12] = t.x, r.m[13] = t.y, r.m[14] = t.z, r.m[15] = 1;
    return r;
}

// Left-handed view space (camera looks down +z); clip z in -1..1.
Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float n, float f) {
    Mat4 r;
    float t = 1.0f / std::tan(fovYDegrees * kDeg2Rad * 0.5f);
    // A new Mat4 is identity, so it must be cleared, or the 1 in the last corner would be added to
    // the clip w.
    for (float& v : r.m) v = 0;
    r.At(0, 0) = t / aspect;
    r.At(1, 1) = t;
    // These two terms map n to -1 and f to 1 after the divide by w, which is the view z. With n =
    // 1 and f = 3 they are 2 and -3: z = 1 gives -1 / 1 and z = 3 gives 3 / 3. n and f must
    // differ.
    r.At(2, 2) = (f + n) / (f - n);
    r.At(2, 3) = -2.0f * f * n / (f - n);
    r.At(3, 2) = 1.0f;
    return r;
}

float DeltaAngle(float from, float to) {
    // fmod leaves d between -360 and 360, so one correction is enough: from 350 to 10 gives -340,
    // then 20. Exactly -180 becomes 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float denom = Vec3::Dot(normal, ray.direction);
    // Solves dot(normal, origin + enter * direction) + distance = 0 for enter. From height 5
    // straight down onto the plane y = 0, num is -5, denom is -1 and enter is 5.
    float num = -Vec3::Dot(normal, ray.origin) - distance;
    if (std::fabs(denom) < 1e-8f) {
        enter = 0;
        return false;
    }
    enter = num / denom;
    // For a plane behind the ray, enter still holds the negative distance. An origin exactly on
    // the plane gives 0 and counts as a miss.
    return enter > 0;
}

}  // namespace eng

/*
 * Defines the plain value structs that the maths works on, with the short operations inline and
 * the longer ones only declared. The arithmetic operators return new values, and the compound
 * assignments change their left side. Products of quaternions and of matrices read from right to
 * left: the right-hand factor is applied first. Interpolation does not limit its factor, and
 * equality compares floats exactly, so computed values are better compared with a tolerance.
 */
#pragma once
// Small value types for positions, directions, rotations and colours.
// Conventions: y is up, rotations are left-handed like the board expects
// (a yaw of -90 degrees turns local +x onto world +z), Euler angles are in
// degrees and applied z, then x, then y.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // s must not be zero; there is no check, unlike in Vec3::Normalized.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares both members exactly, so values that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t outside 0..1 runs past the ends: t = 1.5 lands half the distance beyond b. Pass t through
    // Clamp01 where that is not wanted.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(const Vec3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when lengths are only compared; the limit must then be squared too.
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float l = Length();
        // A vector of almost no length gives zero instead of a division by nearly nothing. The
        // result therefore has length 1 or 0, and callers that need a direction must handle the 0,
        // as LookRotation does.
        return l > 1e-8f ? *this / l : Vec3{};
    }
    static constexpr float Dot(const Vec3& a, const Vec3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
        // The order of arguments matters: Cross(Up, Forward) is Right, and swapping them flips the
        // sign. LookRotation relies on this to get its right axis.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(const Vec3& a, const Vec3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

// Colour with float channels in 0..1.
struct Color {
    // The default is opaque white, which leaves the other colour unchanged in operator*.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(const Color& p, const Color& q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
                p.a + (q.a - p.a) * t};
    }
    // 0xRRGGBB or 0xRRGGBBAA when hasAlpha.
    static constexpr Color FromHex(uint32_t v, bool hasAlpha = false) {
        // Moves RRGGBB up and fills in a full alpha, so both forms unpack alike: 0xFF8000 becomes
        // 0xFF8000FF, giving r = 1, g = 128 / 255, b = 0, a = 1. The shift drops the top byte, so
        // an eight-digit value passed without hasAlpha loses its red.
        if (!hasAlpha) v = (v << 8) | 0xFFu;
        return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f,
                ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
    }
    // A channel as a byte, rounded to the nearest (clamped to 0..1 first).
    static uint8_t Byte(float v) {
        // Without the clamp, a value above 1 would wrap in the cast to a byte. 0.5 gives 127.5,
        // which lround takes to 128.
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Quat {
    // w starts at 1, so a default quaternion is the identity rotation and not an all-zero value.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quat&) const = default;

    // p * q rotates by q first and then by p, and swapping them generally gives another rotation.
    // The product of unit quaternions is again a unit quaternion, apart from rounding.
    constexpr Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vec3 operator*(const Vec3& v) const;
    // Only flips the vector part and does not divide by the length, so normalise first if the
    // length may have drifted.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }  // unit quaternions only
    Quat Normalized() const;

    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, const Vec3& axis);
    // Euler angles in degrees, applied z, then x, then y.
    static Quat Euler(const Vec3& degrees);
    Vec3 EulerAngles() const;  // each angle in [0, 360)
    static Quat Slerp(const Quat& a, const Quat& b, float t);
    static float Angle(const Quat& a, const Quat& b);  // degrees
    static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::Up());
};

// Column-major 4x4 matrix; M * v treats v as a column vector.
struct Mat4 {
    // Starts as identity. The initialiser runs column by column, so the translation sits in m[12]
    // to m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // At(0, 3), the x translation, is m[3 * 4 + 0] = m[12]. Indices are not checked and must be 0
    // to 3.
    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(const Vec3& p) const;   // with perspective divide
    Vec4 MultiplyPoint4(const Vec3& p) const;  // no divide
    Vec3 MultiplyVector(const Vec3& v) const;
    Mat4 Inverse() const;
    static Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s);
    static Mat4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero, so they give 0. The result is not clamped: between 10 and
    // 20, 15 gives 0.5 and 25 gives 1.5.
    return a == b ? 0.0f : (v - a) / (b - a);
}
// Smallest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
// The tolerance is absolute. From 128 upwards neighbouring floats are more than 1e-5 apart, so the
// default then accepts equal values only; pass a larger eps for big numbers.
inline bool Approximately(float a, float b, float eps = 1e-5f) {
    return std::fabs(a - b) <= eps;
}

struct Ray {
    Vec3 origin;
    // Nothing here enforces unit length. GetPoint and Plane::Raycast measure in multiples of this
    // vector, so their numbers are true distances only when its length is 1.
    Vec3 direction;  // normalised
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal{0, 1, 0};
    // The sign is opposite to the offset along the normal: an upward plane through (0, 2, 0) has
    // distance -2. It must stay declared after normal, because the constructor computes it from
    // the normalised normal.
    float distance = 0;  // plane: dot(normal, p) + distance = 0
    Plane() = default;
    Plane(const Vec3& n, const Vec3& point)
        : normal(n.Normalized()), distance(-Vec3::Dot(normal, point)) {}
    // Distance along the ray to the plane; false when parallel or behind.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace eng

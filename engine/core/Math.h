#pragma once

#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    // Length of the vector.
    float Length() const { return std::sqrt(x * x + y * y); }
    // Unit vector in the same direction, or zero for a (near) zero vector.
    Vec2 Normalized() const { float l = Length(); return l < 1e-5f ? Vec2{} : Vec2{x / l, y / l}; }
    // Dot product.
    constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    // Component-wise product.
    constexpr Vec3 Scaled(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    // The x and y part.
    constexpr Vec2 XY() const { return {x, y}; }
    // Length of the vector.
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Unit vector in the same direction, or zero for a (near) zero vector.
    Vec3 Normalized() const { float l = Length(); return l < 1e-5f ? Vec3{} : *this / l; }
    // Dot product.
    constexpr float Dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Component-wise product (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // Named colours.
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
    constexpr bool operator==(const Rect&) const = default;

    // True when the point lies inside (edges included).
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    // The middle point.
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // True when it covers no area.
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
};

// 4x4 affine matrix, column-major (m[col * 4 + row]).
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Matrices that do one thing.
    static Mat4 Identity() { return {}; }
    static Mat4 Translation(const Vec3& t);
    static Mat4 Scaling(const Vec3& s);
    // Rotation from Euler angles in degrees, applied about z, then x, then y.
    static Mat4 RotationEuler(const Vec3& degrees);
    // Translation * rotation * scale.
    static Mat4 TRS(const Vec3& t, const Vec3& eulerDegrees, const Vec3& s);

    // The element at a row and column.
    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    // This transform after o.
    Mat4 operator*(const Mat4& o) const;
    // Transforms a point (w = 1).
    Vec3 MultiplyPoint(const Vec3& p) const;
    // Transforms a direction (w = 0).
    Vec3 MultiplyVector(const Vec3& v) const;
    // Inverse of an affine matrix; identity when it is singular.
    Mat4 Inverse() const;
    // Where the origin goes.
    Vec3 GetTranslation() const { return {m[12], m[13], m[14]}; }
};

// Linear interpolation.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

// The value kept within [lo, hi] or [0, 1].
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// Distance between two points.
inline float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// Angle wrapped into (-180, 180].
float WrapAngle(float degrees);

} // namespace engine

/*
 * Extends the 2D arithmetic to three axes, component by component, and adds the cross product.
 * Vector2 converts to it implicitly with z = 0, and XY() goes back by dropping z, so 2D code can
 * pass its vectors to 3D functions. The axis constants fix the convention that Quaternion::Euler()
 * uses: x right, y up, z forward.
 */
#pragma once

#include <cmath>
#include <ostream>

#include "engine/math/Vector2.h"

namespace engine {

// A 3D vector of floats: world positions, screen points with depth, scales, Euler angles.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: widening as the engine allows

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }

    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        const float m = Magnitude();
        // Lengths up to 1e-5 give Zero() in place of a division by almost zero, so callers may get
        // a vector that is not unit length.
        return m > 1e-5f ? *this / m : Zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // The order matters, as swapping a and b flips the sign: Right() x Up() is Forward(), and
        // parallel vectors give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {engine::Lerp(a.x, b.x, t), engine::Lerp(a.y, b.y, t), engine::Lerp(a.z, b.z, t)};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        // t is not clamped, so it extrapolates: 0 to 10 with t = 1.5 gives 15.
        return {engine::LerpUnclamped(a.x, b.x, t), engine::LerpUnclamped(a.y, b.y, t),
                engine::LerpUnclamped(a.z, b.z, t)};
    }
};

// Vectors are equal when their squared distance is below 1e-10.
constexpr bool operator==(Vector3 a, Vector3 b) {
    // Compares raw components, so as Euler angles 0 and 360 differ though they turn alike.
    return (a - b).SqrMagnitude() < 1e-10f;
}
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine

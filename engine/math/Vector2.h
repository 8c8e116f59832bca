/*
 * Provides 2D arithmetic with the operators, lengths, angles and blends that touch, gesture and
 * camera code builds on. Vectors are passed and returned by value; of the members, only the
 * compound assignments change the vector itself. Equality allows a small distance, so results of
 * float arithmetic can be compared.
 */
#pragma once

#include <cmath>
#include <ostream>

#include "engine/math/MathUtil.h"

namespace engine {

// A 2D vector of floats: a position in world units or screen pixels, or a direction.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        const float m = Magnitude();
        // Shorter vectors have no reliable direction and would divide by almost zero, so the
        // result is Zero().
        return m > 1e-5f ? *this / m : Zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Qualified with engine:: because the member hides the free function; t is clamped, so 1.5
        // gives b.
        return {engine::Lerp(a.x, b.x, t), engine::Lerp(a.y, b.y, t)};
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {engine::LerpUnclamped(a.x, b.x, t), engine::LerpUnclamped(a.y, b.y, t)};
    }
    // Signed angle from a to b in degrees, counter-clockwise positive.
    static float SignedAngle(Vector2 a, Vector2 b) {
        // atan2 of cross and dot product needs no unit vectors, since both lengths cancel: (2, 0)
        // to (0, 3) gives atan2(6, 0), which is 90 degrees.
        return std::atan2(a.x * b.y - a.y * b.x, Dot(a, b)) * kRad2Deg;
    }
};

// Vectors are equal when their squared distance is below 1e-10.
constexpr bool operator==(Vector2 a, Vector2 b) {
    // Distances under 1e-5 count as equal. This is not transitive, so it does not suit hashing or
    // sorting keys.
    return (a - b).SqrMagnitude() < 1e-10f;
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

inline std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << '(' << v.x << ", " << v.y << ')';
}

}  // namespace engine

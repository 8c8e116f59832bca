#pragma once

#include <ostream>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z, w).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }
    // Rotation by Euler angles in degrees: about z first, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation of angleDeg degrees about axis (counter-clockwise looking down the axis).
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

    // The Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
};

float Dot(const Quaternion& a, const Quaternion& b);
// Equal when they describe the same rotation (up to float error).
bool operator==(const Quaternion& a, const Quaternion& b);

inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine

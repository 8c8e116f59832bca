/*
 * Builds, combines and reads back rotations held as unit quaternions. Products apply the
 * right-hand factor first, which fixes the axis order in Euler() and what EulerAngles() has to
 * undo. Because q and -q are the same rotation, comparisons drop the sign of the dot product and
 * Slerp() uses it to pick an end.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    const float half = angleDeg * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    // The quaternion holds half the angle: 90 degrees about z gives (0, 0, 0.707, 0.707).
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) *
           AngleAxis(zDeg, Vector3::Forward());
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // Rotates without working out q * v * q^-1 in full; this shortcut holds for unit quaternions
    // only.
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f)
        return Identity();
    return {x / m, y / m, z / m, w / m};
}

float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    // The limit makes rotations less than about 0.16 degrees apart equal.
    return std::fabs(Dot(a, b)) > 0.999999f;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Rounding can push the dot product above 1, where acos gives NaN.
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    Quaternion end = b;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        // Negating one end keeps its rotation but takes the shorter arc.
        end = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Below about 3.6 degrees apart sin(theta) nears zero, so a normalised linear blend replaces
    // the division.
    if (cosTheta > 0.9995f) {
        return Quaternion{LerpUnclamped(a.x, end.x, t), LerpUnclamped(a.y, end.y, t),
                          LerpUnclamped(a.z, end.z, t), LerpUnclamped(a.w, end.w, t)}
            .Normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sa = std::sin((1.0f - t) * theta) / std::sin(theta);
    const float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + end.x * sb, a.y * sa + end.y * sb, a.z * sa + end.z * sb,
            a.w * sa + end.w * sb};
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    // An angle just under 360, such as a tiny negative one after wrapping, reads as 0.
    if (r >= 360.0f - 1e-4f)
        r = 0.0f;
    return r;
}
}  // namespace

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    const Quaternion q = Normalized();
    const float sinX = Clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey;
    float ez;
    if (std::fabs(sinX) > 0.99999f) {
        // Gimbal lock: fold the z turn into y.
        ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        // At x = 90 only y - z matters: Euler(90, 30, 10) reads back as (90, 20, 0).
        ez = 0.0f;
    } else {
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;

// Clamps value into [lo, hi].
constexpr float Clamp(float value, float lo, float hi) {
    return std::min(std::max(value, lo), hi);
}
// Clamps value into [0, 1].
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
// Linear interpolation with t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Linear interpolation without clamping.
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
// Equality for floats that went through arithmetic.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    if (delta <= -180.0f)
        delta += 360.0f;
    return delta;
}
// Rounds half to even, as banker's rounding does.
inline float RoundToEven(float value) {
    return std::nearbyint(value);
}

}  // namespace engine

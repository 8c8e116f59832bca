#pragma once

#include <cmath>
#include <concepts>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The value kinds a tween can animate. Interpolation does not clamp, so back and elastic curves
// overshoot; snapping rounds every component to the nearest whole number.

inline float TweenInterpolate(float from, float to, float t) {
    return LerpUnclamped(from, to, t);
}
inline Vector2 TweenInterpolate(Vector2 from, Vector2 to, float t) {
    return Vector2::LerpUnclamped(from, to, t);
}
inline Vector3 TweenInterpolate(Vector3 from, Vector3 to, float t) {
    return Vector3::LerpUnclamped(from, to, t);
}
inline Color TweenInterpolate(const Color& from, const Color& to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t),
            LerpUnclamped(from.b, to.b, t), LerpUnclamped(from.a, to.a, t)};
}

inline float TweenSnap(float v) {
    return std::round(v);
}
inline Vector2 TweenSnap(Vector2 v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vector3 TweenSnap(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
inline Color TweenSnap(const Color& c) {
    return {std::round(c.r), std::round(c.g), std::round(c.b), std::round(c.a)};
}

// A type the tween service can animate: float, Vector2, Vector3 or Color.
template <typename T>
concept Tweenable = requires(const T& a, const T& b, float t) {
    { TweenInterpolate(a, b, t) } -> std::same_as<T>;
    { TweenSnap(a) } -> std::same_as<T>;
};

}  // namespace engine

/*
 * Holds colours in two forms: floats for arithmetic and bytes for pixels. Color keeps whatever its
 * operations produce; clamping to [0, 1] happens when Color32::From() converts it. A byte colour
 * survives the way through ToColor() and back unchanged.
 */
#pragma once

#include <cstdint>
#include <ostream>

#include "engine/math/MathUtil.h"

namespace engine {

// A colour of four floats in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    // From 8-bit channels, as colour pickers write them.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Dividing by 255 maps 255 to exactly 1; 128 becomes about 0.502. Inputs are not
        // range-checked.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies channel by channel, alpha included, so White() leaves a colour unchanged.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        // The engine:: prefix is needed because this member hides the free Lerp().
        return {engine::Lerp(x.r, y.r, t), engine::Lerp(x.g, y.g, t), engine::Lerp(x.b, y.b, t),
                engine::Lerp(x.a, y.a, t)};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// A colour of four bytes, the pixel format of textures (RGBA).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static Color32 From(const Color& c) {
        // Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 128.0, so 128, where
        // truncation alone gives 127.
        auto byte = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}
inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
    // Without int() the stream would print the bytes as characters.
    return os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
              << ')';
}

}  // namespace engine

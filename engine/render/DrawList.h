#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class TextureSource;

// Replace overwrites the target's pixels, alpha included (copies and fills of a target).
enum class BlendMode { Alpha, Additive, Replace };

// One textured quad in screen pixels (origin lower-left, y up). Corners and UVs go
// lower-left, lower-right, upper-right, upper-left; UV v = 0 is the bottom of the texture.
// No texture means a solid quad of the tint colour.
struct DrawQuad {
    std::array<Vector2, 4> corners;
    std::array<Vector2, 4> uvs{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    std::shared_ptr<const TextureSource> texture;
    Color tint = Color::White();
    std::optional<Rect> clip;  // screen pixels
    BlendMode blend = BlendMode::Alpha;

    // Same texture (by identity), corners and UVs within a hundred-thousandth of a pixel.
    bool operator==(const DrawQuad&) const = default;
};

// What a camera produced for one target, in draw order (later quads on top).
struct DrawList {
    int width = 0;
    int height = 0;
    std::optional<Color> clear;
    std::vector<DrawQuad> quads;

    bool operator==(const DrawList&) const = default;
};

// An axis-aligned quad covering rect, sampling the whole texture.
DrawQuad MakeQuad(const Rect& rect, std::shared_ptr<const TextureSource> texture,
                  Color tint = Color::White());

}  // namespace engine

#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

// A region of a texture drawn as an image: rect in texture pixels (origin lower-left),
// pivot in 0..1 of the rect, border for nine-slice drawing (left, bottom, right, top pixels).
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border;

    // A sprite covering the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {});

    // UVs of rect's corners, lower-left first and counter-clockwise, as DrawQuad takes them.
    std::array<Vector2, 4> UVs() const;
    // rect's size in world units.
    Vector2 WorldSize() const;
};

}  // namespace engine

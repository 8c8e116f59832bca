/*
 * Builds sprites that span a texture and converts a sprite's pixel rect into texture coordinates
 * and world size.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    // Without a texture rect keeps its default, and UVs answers with the full 0..1 square.
    if (texture) {
        sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width()),
                        static_cast<float>(texture->height())};
    }
    sprite->name = std::move(name);
    sprite->texture = std::move(texture);
    return sprite;
}

std::array<Vector2, 4> Sprite::UVs() const {
    if (!texture)
        return {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // A 64x64 rect at (64, 0) in a 256x128 texture gives lo (0.25, 0) and hi (0.5, 0.5).
    const Vector2 lo{rect.x / w, rect.y / h};
    const Vector2 hi{(rect.x + rect.width) / w, (rect.y + rect.height) / h};
    return {lo, Vector2{hi.x, lo.y}, hi, Vector2{lo.x, hi.y}};
}

Vector2 Sprite::WorldSize() const {
    return rect.Size() / pixelsPerUnit;
}

}  // namespace engine

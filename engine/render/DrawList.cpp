/*
 * Builds a quad from a rectangle, leaving UVs, clip and blend at the defaults DrawQuad declares.
 */
#include "engine/render/DrawList.h"

#include <utility>

namespace engine {

DrawQuad MakeQuad(const Rect& rect, std::shared_ptr<const TextureSource> texture, Color tint) {
    DrawQuad quad;
    quad.corners = rect.Corners();
    quad.texture = std::move(texture);
    quad.tint = tint;
    return quad;
}

}  // namespace engine

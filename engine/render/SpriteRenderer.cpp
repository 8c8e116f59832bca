/*
 * Turns a sprite into one screen-space quad by taking its local corners through the transform and
 * then the camera.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

void SpriteRenderer::Collect(const Camera& camera, DrawList& out) const {
    if (!sprite || !sprite->texture)
        return;
    const Vector2 size = sprite->WorldSize();
    // The pivot lands on the local origin: size (2, 1) with pivot (0.5, 0.5) spans (-1, -0.5) to
    // (1, 0.5).
    const Vector2 lo = Vector2::Scale(-sprite->pivot, size);
    const Vector2 hi = lo + size;
    // Same corner order as Sprite::UVs, so corner i matches UV i.
    const Vector2 local[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    DrawQuad quad;
    for (int i = 0; i < 4; ++i)
        quad.corners[i] = camera.WorldToScreenPoint(transform().TransformPoint(local[i])).XY();
    quad.uvs = sprite->UVs();
    quad.texture = sprite->texture;
    quad.tint = color;
    out.quads.push_back(std::move(quad));
}

}  // namespace engine

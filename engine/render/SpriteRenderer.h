#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world at its object's transform: the sprite's pixels at its
// pixelsPerUnit, placed by its pivot, then scaled and turned by the transform.
class SpriteRenderer : public Renderable {
    ENGINE_COMPONENT(SpriteRenderer)

  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();

    void Collect(const Camera& camera, DrawList& out) const override;
};

}  // namespace engine

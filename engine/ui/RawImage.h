#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TextureSource;

// A texture (a photo, a render target) drawn over the element's rect; uvRect picks the part
// of the texture shown, in 0..1 texture coordinates.
class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage)

  public:
    std::shared_ptr<const TextureSource> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Populate(const Canvas& canvas, float alpha, std::vector<DrawQuad>& out) override;
};

}  // namespace engine

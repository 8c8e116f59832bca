#pragma once

#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"

namespace engine {

class RenderTexture;
class Texture;

// What a platform backend implements: draw a list onto the screen or into a render target,
// read pixels back, and forget GPU copies of textures that are gone.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    // target null: the screen (or the headless frame buffer).
    virtual void Draw(const DrawList& list, RenderTexture* target) = 0;
    // Copies rect (pixels, origin lower-left) of the target (null: screen) into dest at
    // (destX, destY), dest's origin lower-left too. dest's pixels change on the CPU only.
    virtual Status ReadPixels(RenderTexture* source, const Rect& rect, Texture& dest, int destX,
                              int destY) = 0;
    // Shows what was drawn to the screen this frame.
    virtual void Present() = 0;
    // A whole frame of the screen: every screen camera's list in draw order, then shown. A
    // backend may draw and show nothing when the frame would look like the one on screen.
    virtual void PresentFrame(std::vector<DrawList> lists) {
        for (const DrawList& list : lists)
            Draw(list, nullptr);
        Present();
    }
    // The texture or target of that id no longer exists.
    virtual void Release(std::uint64_t textureId) = 0;
};

}  // namespace engine

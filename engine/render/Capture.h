#pragma once

#include <memory>

#include "engine/core/Result.h"
#include "engine/math/Color.h"

namespace engine {

class Camera;
class GameObject;
class Texture;

// What CaptureSubtree draws into and reads back, in whole pixels.
struct CaptureRequest {
    // The temporary target, normally the screen's size.
    int targetWidth = 0;
    int targetHeight = 0;
    // The block read back, from the target's lower-left corner; the texture gets its size.
    int readX = 0;
    int readY = 0;
    int readWidth = 0;
    int readHeight = 0;
    // What the target shows where the subtree draws nothing.
    Color clearColor = Color::Clear();
};

// Renders root's subtree alone (see Camera::BuildDrawList(root)) into a temporary target of
// the requested size, cleared first, and reads the requested block into a new applied texture.
// Target pixel (x, y) is the pixel (x, y) of what the camera draws, so a target taller than the
// camera's shows nothing above it. The camera, the active target and the pool are left as
// they were. An error without a render backend, for a target or block of no pixels or larger
// than a texture may be, or for a block that does not lie inside the target.
Result<std::shared_ptr<Texture>> CaptureSubtree(const Camera& camera, const GameObject& root,
                                                const CaptureRequest& request);

}  // namespace engine

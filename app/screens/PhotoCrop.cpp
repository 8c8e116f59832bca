/*
 * Trims whichever side of the photo is too long for the box, equally at both ends, and keeps the
 * other side whole.
 */
#include "app/screens/PhotoCrop.h"

namespace app {

engine::Rect CentreCrop(int width, int height, engine::Vector2 box) {
    if (width <= 0 || height <= 0 || box.x <= 0.0f || box.y <= 0.0f)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float photoShape = static_cast<float>(width) / static_cast<float>(height);
    const float boxShape = box.x / box.y;
    if (photoShape > boxShape) {
        // A 400 × 300 photo in a square box shows 1 / 1.333 = 0.75 of its width, starting at
        // 0.125.
        const float shown = boxShape / photoShape;
        return {(1.0f - shown) * 0.5f, 0.0f, shown, 1.0f};
    }
    const float shown = photoShape / boxShape;
    return {0.0f, (1.0f - shown) * 0.5f, 1.0f, shown};
}

}  // namespace app

/*
 * Turns an element's rect into four screen points, and works out the upright bounds of such points
 * and whether a position lies among them. ScreenCorners goes through GetWorldCorners, which
 * refreshes the element and its parents first.
 */
#include "engine/ui/ScreenGeometry.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::array<Vector2, 4> ScreenCorners(const Canvas& canvas, RectTransform& rect) {
    const auto world = rect.GetWorldCorners();
    std::array<Vector2, 4> screen;
    std::transform(world.begin(), world.end(), screen.begin(),
                   [&](Vector3 w) { return canvas.WorldToScreen(w); });
    return screen;
}

Rect BoundsOf(const std::array<Vector2, 4>& corners) {
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (Vector2 c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return Rect::MinMax(min, max);
}

bool QuadContains(const std::array<Vector2, 4>& corners, Vector2 p) {
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i];
        const Vector2 b = corners[(i + 1) % corners.size()];
        // The sign tells on which side of the edge p lies: from (0, 0) to (10, 0), the point (5,
        // 3) gives 30. Inside a convex quad no two signs oppose; zero sets neither flag.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace engine

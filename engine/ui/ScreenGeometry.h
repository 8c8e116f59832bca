#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

// Corners of an element's rect on the screen: lower-left, upper-left, upper-right,
// lower-right (the order of RectTransform::GetWorldCorners).
std::array<Vector2, 4> ScreenCorners(const Canvas& canvas, RectTransform& rect);
// The smallest screen rect holding the corners.
Rect BoundsOf(const std::array<Vector2, 4>& corners);
// Whether p lies inside the convex quad (either winding), edges included.
bool QuadContains(const std::array<Vector2, 4>& corners, Vector2 p);

}  // namespace engine

/*
 * Turns two stored world points into screen-space quads. Collect projects both ends through the
 * camera, then offsets them at right angles to the line, so the width is measured on screen after
 * projection.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < kPositionCount)
        positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= kPositionCount)
        return {};
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::Collect(const Camera& camera, DrawList& out) const {
    const Vector2 a = camera.WorldToScreenPoint(positions_[0]).XY();
    const Vector2 b = camera.WorldToScreenPoint(positions_[1]).XY();
    const Vector2 along = b - a;
    // Tested before normalising, because a line shorter than about 0.00001 pixels has no usable
    // direction.
    if (along.SqrMagnitude() < 1e-10f || width <= 0.0f)
        return;
    const Vector2 direction = along.Normalized();
    // Half the width in pixels: 0.1 units at 100 pixels per unit gives 5 to either side.
    const Vector2 side =
        Vector2{-direction.y, direction.x} * (width * camera.PixelsPerUnit() * 0.5f);
    const int steps = startColor == endColor ? 1 : kGradientSteps;
    for (int i = 0; i < steps; ++i) {
        const float t0 = static_cast<float>(i) / steps;
        const float t1 = static_cast<float>(i + 1) / steps;
        const Vector2 p0 = a + along * t0;
        const Vector2 p1 = a + along * t1;
        DrawQuad quad;
        quad.corners = {p0 - side, p1 - side, p1 + side, p0 + side};
        // Colour at the piece's middle: the first of 16 is blended at 1/32.
        quad.tint = Color::Lerp(startColor, endColor, (t0 + t1) * 0.5f);
        out.quads.push_back(std::move(quad));
    }
}

}  // namespace engine

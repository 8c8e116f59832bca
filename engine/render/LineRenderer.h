#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderable.h"

namespace engine {

// A straight line between two world points, width world units wide, its colour running from
// startColor to endColor. It is drawn as quads whose corners sit half the width to either
// side of the line; one quad when both colours are the same.
class LineRenderer : public Renderable {
    ENGINE_COMPONENT(LineRenderer)

  public:
    static constexpr int kPositionCount = 2;
    // Quads a line of two colours is cut into, each of one blended colour.
    static constexpr int kGradientSteps = 16;

    Color startColor = Color::White();
    Color endColor = Color::White();
    float width = 0.1f;

    int positionCount() const { return kPositionCount; }
    // index 0 is the start, 1 the end; other indices are ignored (a zero point is read).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    void Collect(const Camera& camera, DrawList& out) const override;

  private:
    std::array<Vector3, kPositionCount> positions_{};
};

}  // namespace engine

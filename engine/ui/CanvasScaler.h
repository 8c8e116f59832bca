#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// MatchWidthOrHeight blends the two scales; Expand takes the smaller one, so the whole
// reference layout stays on screen whatever the screen's shape.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

// How many screen pixels one unit of a root canvas covers. With ScaleWithScreenSize the
// canvas keeps the reference resolution's layout on any screen, matching the width (0), the
// height (1) or a blend of the two.
class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)

  public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // for ConstantPixelSize

    float ScaleFor(Vector2 screenSize) const;

  protected:
    void Awake() override;  // a scaler added after its canvas rescales it at once
};

}  // namespace engine

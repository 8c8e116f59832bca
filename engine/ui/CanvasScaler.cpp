#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::Awake() {
    if (auto* canvas = GetComponent<Canvas>())
        canvas->PlaceRoot();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return scaleFactor;
    // Blending in log space keeps a screen twice as wide and half as high at scale 1 for a
    // match of 0.5, as a plain average would not.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::exp2(std::min(logWidth, logHeight));
    return std::exp2(LerpUnclamped(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

}  // namespace engine

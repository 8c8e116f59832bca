#include "engine/gestures/PinchGestureRecognizer.h"

#include <cmath>

namespace engine {

bool PinchGestureRecognizer::PassesThreshold(Vector2 startSpan, Vector2 span) const {
    return std::fabs(span.Magnitude() - startSpan.Magnitude()) >= threshold;
}

void PinchGestureRecognizer::Measure(Vector2 previousSpan, Vector2 span) {
    const float previous = previousSpan.Magnitude();
    // Two fingers on one spot give no ratio; keep the scale rather than divide by zero.
    scaleMultiplier_ = previous > 1e-3f ? span.Magnitude() / previous : 1.0f;
}

}  // namespace engine

/*
 * Takes the signed angle between two spans as the turn; its absolute value meets the threshold in
 * either direction.
 */
#include "engine/gestures/TwistGestureRecognizer.h"

#include <cmath>

namespace engine {

bool TwistGestureRecognizer::PassesThreshold(Vector2 startSpan, Vector2 span) const {
    return std::fabs(Vector2::SignedAngle(startSpan, span)) >= thresholdDegrees;
}

void TwistGestureRecognizer::Measure(Vector2 previousSpan, Vector2 span) {
    rotationDegrees_ = Vector2::SignedAngle(previousSpan, span);
}

}  // namespace engine

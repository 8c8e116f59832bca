#pragma once

#include "engine/gestures/TwoTouchGestureRecognizer.h"

namespace engine {

// Two fingers turning about each other.
class TwistGestureRecognizer : public TwoTouchGestureRecognizer {
  public:
    float thresholdDegrees = 5.0f;  // turn before it begins

    TwistGestureRecognizer() = default;

    // Turn of the line between the fingers since the previous update, in degrees,
    // counter-clockwise on the screen positive (0 when nothing was measured).
    float RotationDegrees() const { return rotationDegrees_; }

  protected:
    bool PassesThreshold(Vector2 startSpan, Vector2 span) const override;
    void Measure(Vector2 previousSpan, Vector2 span) override;
    void ClearMeasure() override { rotationDegrees_ = 0.0f; }

  private:
    float rotationDegrees_ = 0.0f;
};

}  // namespace engine

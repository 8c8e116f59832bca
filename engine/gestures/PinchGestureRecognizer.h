#pragma once

#include "engine/gestures/TwoTouchGestureRecognizer.h"

namespace engine {

// Two fingers moving apart or together.
class PinchGestureRecognizer : public TwoTouchGestureRecognizer {
  public:
    float threshold = 10.0f;  // screen pixels of change in finger distance before it begins

    PinchGestureRecognizer() = default;

    // Finger distance now over the distance at the previous update (1 when nothing was
    // measured). The product over the executing updates of a pinch is the ratio of the
    // final distance to the one when the second finger landed.
    float ScaleMultiplier() const { return scaleMultiplier_; }

  protected:
    bool PassesThreshold(Vector2 startSpan, Vector2 span) const override;
    void Measure(Vector2 previousSpan, Vector2 span) override;
    void ClearMeasure() override { scaleMultiplier_ = 1.0f; }

  private:
    float scaleMultiplier_ = 1.0f;
};

}  // namespace engine

#pragma once

#include "engine/gestures/GestureRecognizer.h"

namespace engine {

// A gesture of two fingers measured on the span between them (from the first tracked finger
// to the second). It begins once the span has changed enough from where it was when the
// second finger landed, executes while both are down and ends when one lifts. The first
// executing update measures from that starting span, so what the threshold swallowed is
// not lost.
class TwoTouchGestureRecognizer : public GestureRecognizer {
  protected:
    TwoTouchGestureRecognizer() { maximumNumberOfTouches = 2; }

    virtual bool PassesThreshold(Vector2 startSpan, Vector2 span) const = 0;
    // Takes the change from previousSpan to span as this update's value.
    virtual void Measure(Vector2 previousSpan, Vector2 span) = 0;
    // Sets the value for an update that measures nothing.
    virtual void ClearMeasure() = 0;

    void Recognize(float time) override;
    void ClearRecognition() override;

  private:
    bool CurrentSpan(Vector2& span) const;

    Vector2 previousSpan_;
    bool hasStart_ = false;
};

}  // namespace engine

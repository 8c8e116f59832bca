#pragma once

#include "engine/gestures/GestureRecognizer.h"
#include "engine/gestures/SwipeDirection.h"

namespace engine {

// A quick straight stroke of one finger. Recognised (Possible -> Ended) when the finger
// lifts after moving at least minimumDistance within maximumDuration in one of the
// accepted directions; the stroke's main axis decides its direction.
class SwipeGestureRecognizer : public GestureRecognizer {
  public:
    SwipeDirection direction = SwipeDirection::Any;  // the directions accepted
    float minimumDistance = 100.0f;                  // screen pixels
    float maximumDuration = 0.5f;                    // game seconds, touch-down to lift

    SwipeGestureRecognizer() = default;

    // Direction of the last recognised swipe; Any before the first one.
    SwipeDirection EndDirection() const { return endDirection_; }

  protected:
    void Recognize(float time) override;

  private:
    static SwipeDirection DirectionOf(Vector2 stroke);

    SwipeDirection endDirection_ = SwipeDirection::Any;
};

}  // namespace engine

#pragma once

#include "engine/gestures/GestureRecognizer.h"

namespace engine {

// Dragging with one or more fingers (up to maximumNumberOfTouches, default 1). Begins once
// the focus has moved threshold pixels; executes at every update while a finger is down;
// ends when the last finger lifts.
class PanGestureRecognizer : public GestureRecognizer {
  public:
    int minimumNumberOfTouches = 1;
    float threshold = 10.0f;  // screen pixels of focus movement before the pan begins

    PanGestureRecognizer() = default;

    // At an executing update: whether the number of touches differs from the one at the
    // previous executing update. The count starts at 0 for each pan, so the first
    // executing update always reports a change.
    bool TouchCountChanged() const { return touchCountChanged_; }

  protected:
    void Recognize(float time) override;
    void ClearRecognition() override;

  private:
    Vector2 moved_;
    int executedTouchCount_ = 0;
    bool touchCountChanged_ = false;
};

}  // namespace engine

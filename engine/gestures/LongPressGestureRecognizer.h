#pragma once

#include "engine/gestures/GestureRecognizer.h"

namespace engine {

// One finger held still. Begins at the first update at least minimumPressDuration after the
// finger went down, unless it moved more than allowableMovement before that (then it
// fails); every later update of the held finger, moving or not, is an executing update;
// lifting the finger ends it.
class LongPressGestureRecognizer : public GestureRecognizer {
  public:
    float minimumPressDuration = 0.5f;  // game seconds
    float allowableMovement = 20.0f;    // screen pixels, before the press begins

    LongPressGestureRecognizer() = default;

  protected:
    void Recognize(float time) override;
};

}  // namespace engine

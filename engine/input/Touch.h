#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse) on the screen in one frame. Positions are screen pixels with
// the origin at the lower-left corner, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    float deltaTime = 0.0f;  // seconds since the previous change of this touch
    int tapCount = 1;
};

}  // namespace engine

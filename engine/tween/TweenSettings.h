#pragma once

#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

// How a value tween runs. A zero duration sets the end value at once.
struct TweenSettings {
    float duration = 0.0f;
    Ease ease = kDefaultEase;
    // Seconds before the tween reads its start value and begins to move.
    float delay = 0.0f;
    // Round every written value to whole numbers.
    bool snap = false;
    // Called once, after the end value is written; not called when killed or the target died.
    std::function<void()> onComplete;
};

}  // namespace engine

/*
 * Supplies the press and drag log lines, which the shared swipe base requests before doing its own
 * work.
 */
#include "app/activity/SwipePrompt.h"

#include <string>

#include "engine/core/Log.h"

namespace app {

void SwipePrompt::LogPress() const {
    engine::Log::Info("mouse down");
}

void SwipePrompt::LogDrag(float pointerY) const {
    engine::Log::Info("mouse drag");
    engine::Log::Info("y pos: " + std::to_string(pointerY));
}

}  // namespace app

#pragma once

#include "app/activity/SwipeDownDrag.h"

namespace app {

// The prompt area's swipe down, with a log line for every press and drag step.
class SwipePrompt : public SwipeDownDrag {
    ENGINE_COMPONENT(SwipePrompt)

  protected:
    void LogPress() const override;
    void LogDrag(float pointerY) const override;
};

}  // namespace app

#pragma once

#include "app/activity/SwipeDownDrag.h"

namespace app {

// The same swipe down as SwipePrompt, logging only the pointer's height while dragged.
class ClickAndDrag : public SwipeDownDrag {
    ENGINE_COMPONENT(ClickAndDrag)

  protected:
    void LogDrag(float pointerY) const override;
};

}  // namespace app

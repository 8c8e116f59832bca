/*
 * Supplies the log line that the shared swipe base requests on a drag event.
 */
#include "app/activity/ClickAndDrag.h"

#include <string>

#include "engine/core/Log.h"

namespace app {

void ClickAndDrag::LogDrag(float pointerY) const {
    engine::Log::Info("y pos: " + std::to_string(pointerY));
}

}  // namespace app

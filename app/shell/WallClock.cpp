/*
 * Names photo files by local ticks, read from the system clock until SetClock replaces it.
 */
#include "app/shell/WallClock.h"

#include "engine/core/Engine.h"

namespace app {

WallClock::WallClock(engine::Engine&) : clock_(std::make_shared<engine::SystemClock>()) {}

void WallClock::SetClock(std::shared_ptr<const engine::Clock> clock) {
    // Null is ignored because clock_ is dereferenced without a check.
    if (clock)
        clock_ = std::move(clock);
}

std::string WallClock::LocalTickFileName() const {
    return std::to_string(clock_->LocalTicks()) + ".jpg";
}

WallClock& CurrentWallClock() {
    return engine::Engine::Current()->GetService<WallClock>();
}

}  // namespace app

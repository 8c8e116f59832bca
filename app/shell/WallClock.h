#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/storage/Clock.h"

namespace engine {
class Engine;
}

namespace app {

// The wall clock the shell names photo files by, as an engine service; tests put a fake in.
class WallClock {
  public:
    explicit WallClock(engine::Engine& engine);

    const engine::Clock& clock() const { return *clock_; }
    void SetClock(std::shared_ptr<const engine::Clock> clock);

    // The current local tick count in decimal, followed by ".jpg".
    std::string LocalTickFileName() const;

  private:
    std::shared_ptr<const engine::Clock> clock_;
};

// The current engine's wall clock.
WallClock& CurrentWallClock();

}  // namespace app

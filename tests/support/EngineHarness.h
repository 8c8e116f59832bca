#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

// A headless engine stepped with a fixed frame time, with the log captured and kept off
// standard error.
class EngineHarness {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineHarness() { engine::Log::SetStandardErrorEnabled(false); }
    ~EngineHarness() { engine::Log::SetStandardErrorEnabled(true); }

    engine::Engine& engine() { return engine_; }
    const engine::LogCapture& log() const { return log_; }
    engine::LogCapture& log() { return log_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }
    // Steps until at least seconds of game time have passed.
    void RunFor(double seconds) {
        const double end = engine_.time().time + seconds - 1e-9;
        while (engine_.time().time < end)
            engine_.Step(kFrame);
    }
    // A root object in a scene named "Test" (created on first use and made active).
    engine::GameObject* CreateObject(const std::string& name) {
        return engine_.scenes().EnsureActiveScene().CreateRoot(name);
    }

  private:
    engine::LogCapture log_;
    engine::Engine engine_;
};

}  // namespace testing_support

#pragma once

#include <chrono>
#include <thread>

#include "app/shell/MainController.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineHarness.h"

namespace app_scenes_test {

// Steps until the named module scene is loaded and registered, or gives up. Background work
// (the analytics check, photo decodes) reports between frames, so the loop yields a little.
inline bool RunUntilModule(testing_support::EngineHarness& h, const char* scene,
                           double maxSeconds = 15.0) {
    const double end = h.engine().time().time + maxSeconds;
    while (h.engine().time().time < end) {
        h.Step();
        auto& main = app::MainController::Instance;
        if (h.engine().scenes().GetSceneByName(scene) && main && main->ActiveModule() &&
            !main->ModuleIsLoading())
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
}

}  // namespace app_scenes_test

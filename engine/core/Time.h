#pragma once

namespace engine {

// Game time. Time is the sum of scaled frame times; the headless runner steps with a fixed
// frame time so that every run is deterministic.
struct Time {
    float deltaTime = 0.0f;          // scaled seconds of the current frame
    float unscaledDeltaTime = 0.0f;  // seconds of the current frame before scaling
    double time = 0.0;               // scaled seconds since start, at the start of this frame
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    long frameCount = 0;  // frames started so far
};

}  // namespace engine

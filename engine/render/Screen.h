#pragma once

namespace engine {

class Engine;

// The size of the screen (window or headless frame) in pixels, set by the platform.
class Screen {
public:
    explicit Screen(Engine&) {}
    int width = 1080;
    int height = 1920;
    float dpi = 160.0f;
};

}  // namespace engine

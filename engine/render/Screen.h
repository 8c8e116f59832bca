#pragma once

namespace engine {

class Engine;

// The size of the screen (window or headless frame) in pixels, set by the platform.
class Screen {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    explicit Screen(Engine&) {}
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpi = 160.0f;
};

}  // namespace engine

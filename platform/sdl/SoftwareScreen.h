#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/Result.h"
#include "platform/sdl/WindowSize.h"

namespace platform {

// A frame buffer in memory with SDL's software renderer drawing into it: the screen of
// headless runs and of backend tests. Needs no video driver.
class SoftwareScreen {
  public:
    static engine::Result<std::unique_ptr<SoftwareScreen>> Create(PixelSize size);
    ~SoftwareScreen();
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    PixelSize size() const { return {surface_->w, surface_->h}; }

  private:
    SoftwareScreen() = default;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform

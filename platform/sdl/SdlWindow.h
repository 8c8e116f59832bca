#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "platform/sdl/WindowSize.h"

namespace platform {

struct WindowOptions {
    std::string title = "photoplay";
    std::optional<PixelSize> size;  // window points; portrait fitted to the display when absent
    // A PNG for the title bar and the task switcher; empty: none.
    std::filesystem::path icon;
};

// The PNG or JPEG file as an SDL surface for a window icon; freed by the deleter.
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
engine::Result<SurfacePtr> LoadIconSurface(const std::filesystem::path& file);

// A resizable, high-DPI aware window with an SDL renderer (accelerated with vsync where the
// machine has it, software otherwise). Starts and stops SDL's video subsystem.
class SdlWindow {
  public:
    static engine::Result<std::unique_ptr<SdlWindow>> Create(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // True when Present waits for the display's refresh.
    bool vsync() const { return vsync_; }
    // The renderer's size in pixels (larger than the window's points on high-DPI screens).
    PixelSize DrawableSize() const;
    // The window's size in points, in which mouse events arrive.
    PixelSize PointSize() const;

  private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
};

}  // namespace platform

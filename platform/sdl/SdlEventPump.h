#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>

#include "platform/sdl/PointerEmulator.h"
#include "platform/sdl/WindowSize.h"

namespace platform {

// Reads SDL's event queue and turns it into raw input: the mouse through a PointerEmulator
// (Ctrl held mirrors a second finger), touch-screen fingers as touches with small ids from 0.
// Positions are converted to screen pixels with the origin lower-left.
class SdlEventPump {
  public:
    struct Callbacks {
        std::function<void(const std::filesystem::path&)> fileDropped;
        std::function<void()> resized;  // call SetSizes with the new sizes
        std::function<void()> exposed;  // the window's content was lost: draw it again
    };

    SdlEventPump(RawInputSink sink, Callbacks callbacks);

    // The window's size in points (mouse events) and in pixels (the screen).
    void SetSizes(PixelSize points, PixelSize drawable);
    // Handles every waiting event; false once the user asked to close the window.
    bool Pump();
    // One event; false when it asks to quit.
    bool Handle(const SDL_Event& event);

  private:
    engine::Vector2 FromPoints(int x, int y) const;
    engine::Vector2 FromNormalized(float x, float y) const;
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    int FingerId(SDL_FingerID finger);
    void HandleWindow(const SDL_WindowEvent& window);

    RawInputSink sink_;
    PointerEmulator pointer_;
    Callbacks callbacks_;
    PixelSize points_{1, 1};
    PixelSize drawable_{1, 1};
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace platform

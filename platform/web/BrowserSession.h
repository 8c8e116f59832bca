#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {
class Engine;
}

namespace platform::web {

// The browser's side of one engine, reached as engine.GetService<BrowserSession>(): the
// gallery's picker opens the page's file chooser, saved pictures are offered to the person
// (the share sheet with the file where the browser can share files, else a download named as
// the saved file), and the page's test hooks answer from here.
class BrowserSession {
  public:
    explicit BrowserSession(engine::Engine& engine);

    // The screen rectangle of the first active object of that name, "x y w h" in CSS pixels
    // of the canvas with the origin top-left, or "" when there is none. Valid until the next
    // call.
    const char* Locate(const std::string& name);
    // The name of the newest loaded scene (the module on show), or "".
    const char* ActiveScene();

  private:
    engine::Engine& engine_;
    engine::ScopedConnection saved_;
    std::string answer_;
};

}  // namespace platform::web

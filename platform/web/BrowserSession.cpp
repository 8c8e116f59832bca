/*
 * Connects one engine to the page around it. Building the session redirects the gallery's picker
 * to the page and subscribes to saved pictures, so the GalleryBridge service must exist by then.
 * The exported functions at the end find the session through the current engine and return text
 * held in its answer_, which the next query overwrites.
 */
#include "platform/web/BrowserSession.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiQueries.h"
#include "platform/gallery/GalleryBridge.h"
#include "platform/web/BrowserFileChooser.h"

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, OfferFile, (const char* path), {
    Module.photoplayOfferFile(UTF8ToString(path));
});
// clang-format on

// The canvas's CSS pixels per screen pixel (below 1 at a devicePixelRatio above 1).
float CssPixelsPerScreenPixel(const engine::Screen& screen) {
    // Falls back to 1 when the canvas cannot be measured or the screen has no width, which also
    // avoids a division by zero. A canvas 400 CSS pixels wide showing 800 screen pixels gives 0.5.
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) !=
            EMSCRIPTEN_RESULT_SUCCESS ||
        screen.width <= 0)
        return 1.0f;
    return static_cast<float>(cssWidth) / static_cast<float>(screen.width);
}

}  // namespace

BrowserSession::BrowserSession(engine::Engine& engine) : engine_(engine) {
    auto& gallery = engine.GetService<GalleryBridge>();
    UseBrowserFileChooser(gallery);
    // The connection is kept in a member so that the subscription lasts as long as the session.
    saved_ = gallery.imageSaved.Subscribe([](const std::string& path) { OfferFile(path.c_str()); });
}

const char* BrowserSession::Locate(const std::string& name) {
    // Cleared first, so that both early returns answer with an empty string and not with the
    // previous result.
    answer_.clear();
    const engine::GameObject* object = engine_.FindActiveObject(name);
    if (!object)
        return answer_.c_str();
    const std::optional<engine::Rect> rect = engine::ScreenRect(*object);
    if (!rect)
        return answer_.c_str();
    const auto& screen = engine_.GetService<engine::Screen>();
    const float scale = CssPixelsPerScreenPixel(screen);
    // Screen rectangles have their origin lower-left; the page's is top-left.
    const float top = static_cast<float>(screen.height) - (rect->y + rect->height);
    // With a screen 800 high, a rectangle at y = 100 with height 50 has its top at 800 - 150 =
    // 650, written as 325.0 at scale 0.5.
    char text[96];
    std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f", static_cast<double>(rect->x * scale),
                  static_cast<double>(top * scale), static_cast<double>(rect->width * scale),
                  static_cast<double>(rect->height * scale));
    answer_ = text;
    return answer_.c_str();
}

const char* BrowserSession::ActiveScene() {
    const auto& scenes = engine_.scenes().loadedScenes();
    answer_ = scenes.empty() ? std::string() : scenes.back()->name();
    return answer_.c_str();
}

}  // namespace platform::web

// The page's test hooks (Module.ccall): answers of the running engine's session.
extern "C" {

// Without a running engine the answer is an empty literal; otherwise the pointer leads into the
// session and must be read before the next query.
EMSCRIPTEN_KEEPALIVE const char* photoplay_locate(const char* name) {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetService<platform::web::BrowserSession>().Locate(name) : "";
}

EMSCRIPTEN_KEEPALIVE const char* photoplay_active_scene() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetService<platform::web::BrowserSession>().ActiveScene() : "";
}
}

/*
 * Sends the gallery's request for a photo to the web page and brings the answer back. The request
 * returns at once; the page answers later through one of the two exported functions, which look up
 * the running engine's bridge afresh.
 */
#include "platform/web/BrowserFileChooser.h"

#include <emscripten.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, OpenPageFileChooser, (const char* folder), {
    Module.photoplayOpenFileChooser(UTF8ToString(folder));
});
// clang-format on

GalleryBridge* CurrentGallery() {
    // Null when no engine is running or it has no bridge; the page's answer is then dropped.
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->FindService<GalleryBridge>() : nullptr;
}

}  // namespace

void UseBrowserFileChooser(GalleryBridge& gallery) {
    gallery.SetSystemChooser([] { OpenPageFileChooser(kChosenFileFolder); });
}

}  // namespace platform::web

// The page's answers to the chooser (runtime.js).
extern "C" {

// C linkage and EMSCRIPTEN_KEEPALIVE keep the function in the build under a plain name that the
// page can call.
EMSCRIPTEN_KEEPALIVE void photoplay_file_chosen(const char* path) {
    if (platform::GalleryBridge* gallery = platform::web::CurrentGallery()) {
        engine::Log::Info(std::string("web: chose ") + path);
        gallery->PickFile(std::filesystem::path(path));
    }
}

EMSCRIPTEN_KEEPALIVE void photoplay_file_chooser_cancelled() {
    if (platform::GalleryBridge* gallery = platform::web::CurrentGallery()) {
        engine::Log::Info("web: the photo chooser closed without a photo");
        gallery->CancelPicker();
    }
}
}

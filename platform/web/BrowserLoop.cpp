#include "platform/web/BrowserLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "platform/web/BrowserStorage.h"

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, ResolvePhotoplayReady, (), {
    if (Module.photoplayFirstFrame)
        Module.photoplayFirstFrame();
});
// clang-format on

struct BrowserRun {
    std::unique_ptr<AppHost> host;
    bool firstFrameShown = false;
};

// A hidden page may be closed or discarded without another event: what must be kept is
// written now.
EM_BOOL KeepStateWhenHidden(int, const EmscriptenVisibilityChangeEvent* event, void* argument) {
    if (event->hidden) {
        static_cast<BrowserRun*>(argument)->host->KeepState();
        SyncStorage();
    }
    return EM_FALSE;
}

void RunOneFrame(void* argument) {
    auto* run = static_cast<BrowserRun*>(argument);
    const std::optional<int> status = run->host->RunFrame();
    if (!run->firstFrameShown) {
        run->firstFrameShown = true;
        engine::Log::Info("first frame");
        ResolvePhotoplayReady();
    }
    if (!status)
        return;
    // Taken back from the browser's loop, which held it since RunInBrowser.
    const std::unique_ptr<BrowserRun> ended(run);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    ended->host->Finish(*status);
    SyncStorage();
    emscripten_cancel_main_loop();
}

}  // namespace

void RunInBrowser(std::unique_ptr<AppHost> host) {
    if (!host->Begin())
        return;
    auto run = std::make_unique<BrowserRun>();
    run->host = std::move(host);
    emscripten_set_visibilitychange_callback(run.get(), EM_FALSE, KeepStateWhenHidden);
    // Zero frames per second: requestAnimationFrame's rate. The loop owns the run until it ends.
    emscripten_set_main_loop_arg(RunOneFrame, run.release(), 0, false);
}

}  // namespace platform::web

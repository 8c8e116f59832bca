#pragma once

#include <memory>

#include "platform/runtime/AppHost.h"

namespace platform::web {

// Runs the host from the browser's animation frames (no blocking loop, no sleeping: the
// browser paces the frames) and returns at once, leaving the page running. The host lives
// until its run ends; then the app's quit callback runs, the browser storage is synced and
// the frames stop. The quit callback also runs, and the storage is synced, each time the page
// is hidden, since a hidden page may be closed without another word. The first frame logs "first
// frame" and resolves the page's photoplayReady.
void RunInBrowser(std::unique_ptr<AppHost> host);

}  // namespace platform::web

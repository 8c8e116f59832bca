#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "engine/core/Result.h"
#include "platform/browser/NewTab.h"
#include "platform/browser/ProcessLauncher.h"

namespace platform {

// Opens web addresses in the desktop's browser through "xdg-open <url>" (in the web build, in a
// new tab of the page's browser).
class Browser {
  public:
    // Tests pass a launcher that records the argument vector instead of starting anything.
#ifdef __EMSCRIPTEN__
    explicit Browser(ProcessLauncher launcher = OpenInNewTab);
#else
    explicit Browser(ProcessLauncher launcher = SpawnProcess);
#endif

    // Refuses, with an error in the log, anything but an http(s) address; a launch that
    // fails is logged too. The result says which happened. A launcher that starts and then
    // ends in failure (xdg-open finds no browser) is logged when it ends and shows in
    // TakeLaterFailure.
    engine::Status OpenUrl(std::string_view url) const;
    // True once for each started launcher that has since ended in failure.
    bool TakeLaterFailure();

  private:
    ProcessLauncher launcher_;
    // Shared with the thread that waits for the launcher, which may outlive this browser.
    std::shared_ptr<std::atomic<int>> laterFailures_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace platform

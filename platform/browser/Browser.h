#pragma once

#include <string_view>

#include "engine/core/Result.h"
#include "platform/browser/ProcessLauncher.h"

namespace platform {

// Opens web addresses in the desktop's browser through "xdg-open <url>".
class Browser {
  public:
    // Tests pass a launcher that records the argument vector instead of starting anything.
    explicit Browser(ProcessLauncher launcher = SpawnProcess);

    // Refuses, with an error in the log, anything but an http(s) address; a launch that
    // fails is logged too. The result says which happened.
    engine::Status OpenUrl(std::string_view url) const;

  private:
    ProcessLauncher launcher_;
};

}  // namespace platform

#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "platform/browser/ProcessLauncher.h"

namespace platform {

// In the browser: opens the last argument (the address after the opener's name) in a new tab,
// window.open(url, "_blank", "noopener"), in place of starting a program. Fails when the
// browser blocks the tab.
engine::Status OpenInNewTab(const std::vector<std::string>& arguments, FailedExit onFailedExit);

}  // namespace platform

#ifdef __EMSCRIPTEN__

#include "platform/browser/NewTab.h"

#include <emscripten.h>

namespace platform {
namespace {

// clang-format off
EM_JS(int, OpenWindow, (const char* url), {
    // With noopener, window.open answers null even when the tab opened; only an exception
    // tells of a refusal.
    try {
        window.open(UTF8ToString(url), "_blank", "noopener");
        return 1;
    } catch (error) {
        console.error("[error] cannot open a tab: " + error);
        return 0;
    }
});
// clang-format on

}  // namespace

engine::Status OpenInNewTab(const std::vector<std::string>& arguments, FailedExit) {
    if (arguments.empty())
        return engine::Error{"no address to open"};
    if (OpenWindow(arguments.back().c_str()) == 0)
        return engine::Error{"the browser refused a new tab"};
    return engine::Status::Success();
}

}  // namespace platform

#endif

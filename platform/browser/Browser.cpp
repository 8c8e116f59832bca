/*
 * Validates an address, passes it to the launcher as an argument of its own, and counts launches
 * that fail after a good start. The count is atomic because that report may come from another
 * thread while TakeLaterFailure takes from it.
 */
#include "platform/browser/Browser.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "platform/browser/WebAddress.h"

namespace platform {
namespace {

// Keeps a refused address readable in the log without letting it write control characters.
std::string Printable(std::string_view text) {
    std::string out(text.substr(0, 200));
    std::replace_if(
        out.begin(), out.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
    return out;
}

}  // namespace

Browser::Browser(ProcessLauncher launcher) : launcher_(std::move(launcher)) {}

engine::Status Browser::OpenUrl(std::string_view url) const {
    if (engine::Status valid = ValidateWebAddress(url); !valid) {
        engine::Log::Error("Browser: refusing \"" + Printable(url) + "\": " + valid.ErrorMessage());
        return valid;
    }
    // The callback holds the shared counter, not this browser.
    engine::Status launched =
        launcher_({"xdg-open", std::string(url)},
                  [failures = laterFailures_](const std::string&) { ++*failures; });
    if (!launched) {
        engine::Log::Error("Browser: cannot open " + std::string(url) + ": " +
                           launched.ErrorMessage());
    }
    return launched;
}

bool Browser::TakeLaterFailure() {
    int pending = laterFailures_->load();
    while (pending > 0) {
        // A failed exchange reloads pending, so the loop retries with the current count and stops
        // at zero. With two failures pending, two calls return true and the third false.
        if (laterFailures_->compare_exchange_weak(pending, pending - 1))
            return true;
    }
    return false;
}

}  // namespace platform

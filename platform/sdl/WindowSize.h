#pragma once

#include <optional>
#include <string_view>

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The largest 9:16 portrait window that fits in nine tenths of the usable display area.
PixelSize FitPortrait(PixelSize usableDisplay);

// "WxH" with positive whole numbers (e.g. "720x1280"); nullopt for anything else.
std::optional<PixelSize> ParseWindowSize(std::string_view text);

}  // namespace platform

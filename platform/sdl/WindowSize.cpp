/*
 * Works out a window size, either from the display's usable area or from text such as a user might
 * type.
 */
#include "platform/sdl/WindowSize.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

constexpr int kShapeWidth = 9;
constexpr int kShapeHeight = 16;

std::optional<int> PositiveNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "720px" fails, and so does the height "2x3" left
    // over from "1x2x3".
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

}  // namespace

PixelSize FitPortrait(PixelSize usableDisplay) {
    // The lower bounds keep units at 1 or more, even for an empty display. A 1920x1080 display
    // allows 1728x972, so units = min(192, 60) = 60 and the window is 540x960.
    const int maxWidth = std::max(usableDisplay.width * 9 / 10, kShapeWidth);
    const int maxHeight = std::max(usableDisplay.height * 9 / 10, kShapeHeight);
    const int units = std::min(maxWidth / kShapeWidth, maxHeight / kShapeHeight);
    return {units * kShapeWidth, units * kShapeHeight};
}

std::optional<PixelSize> ParseWindowSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto width = PositiveNumber(text.substr(0, x));
    const auto height = PositiveNumber(text.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return PixelSize{*width, *height};
}

}  // namespace platform

#pragma once

#include <cstdint>

namespace app {

// Elements of the heads-up bar, combined with |.
enum class HUDElements : std::int32_t {
    NONE = 0,
    TOP_BAR = 1,
    MENU = 2,
    HOME = 4,
    ACTIVITY_LABEL = 8,
    BOTTOM_MENU = 16,
    ALL = -1,
};

constexpr HUDElements operator|(HUDElements a, HUDElements b) {
    return static_cast<HUDElements>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr HUDElements operator&(HUDElements a, HUDElements b) {
    return static_cast<HUDElements>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Some bit of mask is set in elements.
constexpr bool HasAny(HUDElements elements, HUDElements mask) {
    return (elements & mask) != HUDElements::NONE;
}

}  // namespace app

#pragma once

#include <ostream>
#include <string_view>

namespace engine {

// Directions of a swipe on the screen, as flags so that a recognizer can accept several.
enum class SwipeDirection : int {
    Left = 1,
    Right = 2,
    Down = 4,
    Up = 8,
    Any = Left | Right | Down | Up,
};

constexpr SwipeDirection operator|(SwipeDirection a, SwipeDirection b) {
    return static_cast<SwipeDirection>(static_cast<int>(a) | static_cast<int>(b));
}
// True when direction is one of the directions in set.
constexpr bool HasDirection(SwipeDirection set, SwipeDirection direction) {
    return (static_cast<int>(set) & static_cast<int>(direction)) == static_cast<int>(direction);
}

// "Left", "Right", "Down", "Up", "Any"; "Mixed" for another combination.
std::string_view SwipeDirectionName(SwipeDirection direction);

inline std::ostream& operator<<(std::ostream& os, SwipeDirection direction) {
    return os << SwipeDirectionName(direction);
}

}  // namespace engine

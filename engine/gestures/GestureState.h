#pragma once

#include <ostream>
#include <string_view>

namespace engine {

// The states of a gesture recognizer. The values are bit flags so that a set of states can be
// tested at once: HasState(GestureState::Began | GestureState::Executing, r.State()).
// EndPending belongs to the set for code that stores or compares states; none of the
// recognizers in this folder enters it.
enum class GestureState : int {
    Possible = 1,
    Began = 2,
    Executing = 4,
    Ended = 8,
    EndPending = 16,
    Failed = 32,
};

constexpr GestureState operator|(GestureState a, GestureState b) {
    return static_cast<GestureState>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr GestureState operator&(GestureState a, GestureState b) {
    return static_cast<GestureState>(static_cast<int>(a) & static_cast<int>(b));
}
// True when state is one of the states in set.
constexpr bool HasState(GestureState set, GestureState state) {
    return (static_cast<int>(set) & static_cast<int>(state)) != 0;
}

// "Possible", "Began", ... for a single state; "Mixed" for a combination of flags.
std::string_view GestureStateName(GestureState state);

inline std::ostream& operator<<(std::ostream& os, GestureState state) {
    return os << GestureStateName(state);
}

}  // namespace engine

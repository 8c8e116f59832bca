/*
 * Turns a single state flag into its name, with one fallback for any other value.
 */
#include "engine/gestures/GestureState.h"

namespace engine {

std::string_view GestureStateName(GestureState state) {
    switch (state) {
        case GestureState::Possible:
            return "Possible";
        case GestureState::Began:
            return "Began";
        case GestureState::Executing:
            return "Executing";
        case GestureState::Ended:
            return "Ended";
        case GestureState::EndPending:
            return "EndPending";
        case GestureState::Failed:
            return "Failed";
    }
    // A combination such as Began | Executing is 2 | 4 = 6, which equals no case above.
    return "Mixed";
}

}  // namespace engine

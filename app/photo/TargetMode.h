#pragma once

#include <cstdint>

namespace app {

// Which object a gesture component acts on.
enum class TargetMode : std::int32_t {
    // Only the component's own object; the recognizers are bound to it.
    OwnObject = 0,
    // Whatever the intersection test finds first under the gesture, chosen anew as each
    // gesture begins.
    AnyObjectByRaycast = 1,
};

}  // namespace app

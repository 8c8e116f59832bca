#pragma once

#include <optional>

#include "engine/tween/TweenTarget.h"

namespace engine {
class GameObject;
}

namespace app {

// The opacity of what an object shows, as a tween target: its canvas group's alpha, else its
// interface graphic's colour alpha, else its sprite renderer's; nothing when it has none.
std::optional<engine::TweenTarget<float>> OpacityTarget(engine::GameObject& object);

}  // namespace app

#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace app {

// Copies a menu sticker without the menu's drag component, so that the copy never answers
// long presses, registers no recognizer and logs no enabling of its own. The copy is made and
// stripped under an inactive holder at the origin, where it has the source's local values;
// prepare may set it up there; then it moves under parent, keeping its world placement or
// its local values, and wakes up.
engine::GameObject* CopyWithoutMenuDrag(
    const engine::GameObject& source, engine::Transform& parent, bool worldPositionStays,
    const std::function<void(engine::GameObject&)>& prepare = {});

}  // namespace app

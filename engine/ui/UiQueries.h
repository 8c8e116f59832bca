#pragma once

#include <optional>

#include "engine/math/Rect.h"

namespace engine {

class GameObject;

// The screen-pixel rect an object covers: an interface element's rect through its canvas's
// camera, or a touch shape's bounds through the main camera; nullopt for anything else.
std::optional<Rect> ScreenRect(const GameObject& object);

}  // namespace engine

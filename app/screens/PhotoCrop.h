#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace app {

// The middle part of a width × height photo that has the shape of box, in 0..1 texture
// coordinates: drawn into a box of that size the photo fills it without being squashed.
engine::Rect CentreCrop(int width, int height, engine::Vector2 box);

}  // namespace app

#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the element's descendants to its rect on the screen: their quads carry the clip
// rectangle and raycasts outside it miss them. The element's own graphic is drawn only when
// showMaskGraphic is set; it still takes raycasts either way.
class Mask : public Component {
    ENGINE_COMPONENT(Mask)

  public:
    bool showMaskGraphic = true;
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"

namespace engine {

// Settings for an element and everything under it: alpha multiplies the colours, and the
// subtree can be made non-interactable or transparent to raycasts. Nested groups combine.
class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)

  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine

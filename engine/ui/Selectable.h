#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// A control that can be interacted with and selected. A press on an interactable control
// makes it the event system's selected object. A canvas group above it that is not
// interactable makes it non-interactable too.
class Selectable : public Component, public IPointerDownHandler {
  public:
    bool interactable = true;

    bool IsInteractable() const;
    void OnPointerDown(const PointerEventData& data) override;
};

}  // namespace engine

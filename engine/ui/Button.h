#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that raises onClick when pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)

  public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
    void VisitReferences(ReferenceVisitor& visitor) override { onClick.VisitReferences(visitor); }
};

}  // namespace engine

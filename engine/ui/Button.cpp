#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    // A handler may destroy the button; the event keeps its own copy of the calls.
    onClick.Invoke();
}

}  // namespace engine

#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    // Scripted runs and bug reports read which control was pressed from the log.
    Log::Info("clicked " + gameObject().name());
    // A handler may destroy the button; the event keeps its own copy of the calls.
    onClick.Invoke();
}

}  // namespace engine

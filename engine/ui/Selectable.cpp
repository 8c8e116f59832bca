/*
 * Decides whether a control accepts interaction, and selects its object on a press if it does. The
 * check climbs from the control's own object to the top, and one enabled group with interactable
 * off is enough to block it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable)
        return false;
    for (const GameObject* o = &gameObject(); o; o = o->parentObject()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable)
                return false;
        }
    }
    return true;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable())
        return;
    if (Engine* e = engine())
        e->GetService<EventSystem>().SetSelectedGameObject(&gameObject());
}

}  // namespace engine

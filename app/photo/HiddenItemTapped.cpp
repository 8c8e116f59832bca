/*
 * Packs the graphic as an engine::Graphic*, the exact type a handler must name in its any_cast.
 */
#include "app/photo/HiddenItemTapped.h"

#include <any>

#include "engine/ui/Graphic.h"

namespace app {

void SendHiddenItemTapped(const engine::Component& sender) {
    engine::Graphic* image = sender.GetComponent<engine::Graphic>();
    sender.SendMessageUpwards(kHiddenItemTapped, std::any(image));
}

}  // namespace app

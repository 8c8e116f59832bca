#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace app {

// Places a menu item's sticker with a plain tap: its button's click calls TaskOnClick, which
// hands the item to the activity's Decorate drop, or else to its Play drop. A click that ends
// a long press which lifted a copy places nothing: the lift's own drop does.
class selectSticker : public engine::Component {
    ENGINE_COMPONENT(selectSticker)

  public:
    engine::Handle<engine::Component> _activity;  // a StickerReceiver
    engine::Handle<engine::GameObject> stickerTemplate;

    void TaskOnClick();

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace app

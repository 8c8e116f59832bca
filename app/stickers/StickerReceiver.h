#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace app {

// What the sticker menus need of the activity: its mode machine (1 decorate, 2 play), the
// start of a lift from the play menu and the two drop handlers, which take a menu item (or the
// sticker it stands for) and the object to copy onto the photo. The activity controller implements
// it; the menus reach it through a component handle, so they sit below the activity.
class StickerReceiver {
  public:
    virtual ~StickerReceiver() = default;

    virtual int NextMode() const = 0;
    virtual int CurrMode() const = 0;
    virtual void HandleStickerDrop(engine::GameObject* original, engine::GameObject* sticker) = 0;
    virtual void HandlePlayStickerDrop(engine::GameObject* original,
                                       engine::GameObject* sticker) = 0;
    // A long press began on an item of the play menu.
    virtual void HandlePlayStickerBeginDrag(engine::GameObject* sticker) = 0;

  protected:
    StickerReceiver() = default;
    StickerReceiver(const StickerReceiver&) = default;
    StickerReceiver& operator=(const StickerReceiver&) = default;
};

// The receiver behind a component handle, or null when it is gone or is no receiver.
inline StickerReceiver* AsStickerReceiver(const engine::Handle<engine::Component>& activity) {
    return dynamic_cast<StickerReceiver*>(activity.Get());
}

}  // namespace app

#pragma once

#include <vector>

#include "app/stickers/StickerReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace app {

class StickerDragDrop;

// The part the sticker strips share: the activity that receives their drops, the container
// whose direct children are the items, and the one-time connection of every item's
// DragEnded to a drop handler of the activity, made on the first frame the menu is active.
class StickerMenuBase : public engine::Component {
  public:
    ~StickerMenuBase() override = default;

    engine::Handle<engine::Component> _activity;  // a StickerReceiver
    engine::Handle<engine::RectTransform> _itemsContainer;

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    using DropHandler = void (StickerReceiver::*)(engine::GameObject*, engine::GameObject*);
    using LiftHandler = void (StickerReceiver::*)(engine::GameObject*);

    StickerMenuBase() = default;
    // A copy takes the references; it connects its own items when it first runs.
    StickerMenuBase(const StickerMenuBase& other);

    void Start() override { InitItems(); }
    virtual void InitItems() = 0;
    // Subscribes handler of the activity to the DragEnded of each item, in child order; the
    // subscriptions last as long as the menu.
    void ConnectItemsTo(DropHandler handler);
    // The same for the DragStarted of each item.
    void ConnectItemStartsTo(LiftHandler handler);

  private:
    // The drag components of the items, in child order; a warning and none when the menu
    // has no container or no receiver.
    std::vector<StickerDragDrop*> ItemDrags() const;

    std::vector<engine::ScopedConnection> itemConnections_;
};

}  // namespace app

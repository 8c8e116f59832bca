/*
 * Connects the drag events of a menu's items to handler methods on the activity. ItemDrags
 * collects the drag components, and the two Connect methods subscribe one callback to each,
 * keeping the connections in itemConnections_. A derived menu chooses the handlers.
 */
#include "app/stickers/StickerMenuBase.h"

#include "app/stickers/StickerDragDrop.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"

namespace app {

// The connections are not copied: they belong to the other menu's subscriptions, and a copy has to
// connect its own items.
StickerMenuBase::StickerMenuBase(const StickerMenuBase& other)
    : Component(other), _activity(other._activity), _itemsContainer(other._itemsContainer) {}

void StickerMenuBase::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(_activity);
    visitor(_itemsContainer);
}

std::vector<StickerDragDrop*> StickerMenuBase::ItemDrags() const {
    std::vector<StickerDragDrop*> drags;
    engine::RectTransform* container = _itemsContainer.Get();
    // The empty list makes the Connect methods do nothing, so a menu set up incompletely gets a
    // warning and no callbacks.
    if (container == nullptr || AsStickerReceiver(_activity) == nullptr) {
        engine::Log::Warning(gameObject().name() + ": no items or no activity to drop on");
        return drags;
    }
    const engine::Transform& items = container->transform();
    for (int i = 0; i < items.childCount(); ++i) {
        // Looks at direct children alone; one without a drag component is skipped.
        if (auto* drag = items.GetChild(i)->GetComponent<StickerDragDrop>())
            drags.push_back(drag);
    }
    return drags;
}

void StickerMenuBase::ConnectItemsTo(DropHandler handler) {
    for (StickerDragDrop* drag : ItemDrags()) {
        // Releasing a connection unsubscribes it, so it must be stored. Connecting the same items
        // twice would call the handler twice per drop.
        itemConnections_.emplace_back(
            drag->DragEnded.Subscribe([activity = _activity, handler](engine::GameObject* original,
                                                                      engine::GameObject* sticker) {
                if (StickerReceiver* receiver = AsStickerReceiver(activity))
                    (receiver->*handler)(original, sticker);
            }));
    }
}

void StickerMenuBase::ConnectItemStartsTo(LiftHandler handler) {
    for (StickerDragDrop* drag : ItemDrags()) {
        itemConnections_.emplace_back(
            drag->DragStarted.Subscribe([activity = _activity, handler](engine::GameObject* item) {
                // The receiver is looked up at each lift, not when subscribing, so an activity
                // that no longer yields one is passed over.
                if (StickerReceiver* receiver = AsStickerReceiver(activity))
                    (receiver->*handler)(item);
            }));
    }
}

}  // namespace app

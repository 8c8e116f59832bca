#include "app/stickers/StickerMenuBase.h"

#include "app/stickers/StickerDragDrop.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"

namespace app {

StickerMenuBase::StickerMenuBase(const StickerMenuBase& other)
    : Component(other), _activity(other._activity), _itemsContainer(other._itemsContainer) {}

void StickerMenuBase::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(_activity);
    visitor(_itemsContainer);
}

void StickerMenuBase::ConnectItemsTo(DropHandler handler) {
    engine::RectTransform* container = _itemsContainer.Get();
    if (container == nullptr || AsStickerReceiver(_activity) == nullptr) {
        engine::Log::Warning(gameObject().name() + ": no items or no activity to drop on");
        return;
    }
    const engine::Transform& items = container->transform();
    for (int i = 0; i < items.childCount(); ++i) {
        auto* drag = items.GetChild(i)->GetComponent<StickerDragDrop>();
        if (drag == nullptr)
            continue;
        itemConnections_.emplace_back(
            drag->DragEnded.Subscribe([activity = _activity, handler](engine::GameObject* original,
                                                                      engine::GameObject* sticker) {
                if (StickerReceiver* receiver = AsStickerReceiver(activity))
                    (receiver->*handler)(original, sticker);
            }));
    }
}

}  // namespace app

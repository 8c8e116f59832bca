#include "app/stickers/selectSticker.h"

#include "app/stickers/StickerDragDrop.h"
#include "app/stickers/StickerReceiver.h"
#include "engine/core/ReferenceVisitor.h"

namespace app {
namespace {

constexpr int kDecorate = 1;
constexpr int kPlay = 2;

}  // namespace

const engine::MethodTable& selectSticker::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods()).Add("TaskOnClick", &selectSticker::TaskOnClick);
    return table;
}

void selectSticker::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(_activity);
    visitor(stickerTemplate);
}

void selectSticker::TaskOnClick() {
    StickerReceiver* activity = AsStickerReceiver(_activity);
    if (activity == nullptr)
        return;
    // A press held long enough to lift a copy hands that copy over when it ends; placing by the
    // click too would put two stickers down.
    if (const auto* drag = GetComponent<StickerDragDrop>(); drag && drag->IsLifting())
        return;
    if (activity->NextMode() == kDecorate)
        activity->HandleStickerDrop(stickerTemplate.Get(), &gameObject());
    // Read again: a Decorate drop changes the mode.
    activity = AsStickerReceiver(_activity);
    if (activity != nullptr && activity->CurrMode() == kPlay)
        activity->HandlePlayStickerDrop(stickerTemplate.Get(), &gameObject());
}

}  // namespace app

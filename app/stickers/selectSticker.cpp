#include "app/stickers/selectSticker.h"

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
    if (activity->NextMode() == kDecorate)
        activity->HandleStickerDrop(stickerTemplate.Get(), &gameObject());
    // Read again: a Decorate drop changes the mode.
    activity = AsStickerReceiver(_activity);
    if (activity != nullptr && activity->CurrMode() == kPlay)
        activity->HandlePlayStickerDrop(stickerTemplate.Get(), &gameObject());
}

}  // namespace app

/*
 * Pages a sticker strip by sliding its item container along x. The buttons' section calls and the
 * showing of the menu both end in one animation helper, which replaces the running slide, so a
 * single animation drives the offset at a time.
 */
#include "app/stickers/StickerMenuControl.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace app {

const engine::MethodTable& StickerMenuControl::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods())
            .Add("NextSection", &StickerMenuControl::NextSection)
            .Add("PrevSection", &StickerMenuControl::PrevSection);
    return table;
}

void StickerMenuControl::OnEnable() {
    // With zero seconds this is a jump, and it also stops a slide left over from the last showing.
    AnimateOffsetTo(0.0f, 0.0f);
}

void StickerMenuControl::InitItems() {
    ConnectItemsTo(&StickerReceiver::HandleStickerDrop);
}

void StickerMenuControl::HandlePage(int dir) {
    engine::RectTransform* container = _itemsContainer.Get();
    if (container == nullptr)
        return;
    const float x = container->anchoredPosition().x;
    const float w = container->sizeDelta().x;
    float target = x + swipeDelta * static_cast<float>(dir);
    // Offsets run from swipeDelta - w at the last page to 0 at the first. With a page of 800 and a
    // width of 2400, paging forward from -1600 asks for -2400 and gets -1600.
    if (target < swipeDelta - w) {
        target = swipeDelta - w;
    } else if (target > 0.0f) {
        target = 0.0f;
    }
    AnimateOffsetTo(target, swipeSpeed);
}

void StickerMenuControl::AnimateOffsetTo(float x, float seconds) {
    engine::RectTransform* container = _itemsContainer.Get();
    if (container == nullptr)
        return;
    engine::TweenManager& tweens = engine::TweenService();
    engine::TweenTarget<float> offset = engine::AnchoredXTarget(*container);
    // A page animation still under way would otherwise keep moving the strip.
    tweens.KillTweensOf(offset.id);
    tweens.Start(std::move(offset), x, engine::TweenSettings(seconds));
}

}  // namespace app

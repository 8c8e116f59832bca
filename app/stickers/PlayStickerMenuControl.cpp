/*
 * Wires a menu's items to the activity's play sticker handlers and switches a lifted copy between
 * two looks by its height. InitItems connects drops and lift starts through the base class.
 * HandlePlayStickerDrag picks the sprite for the copy's side of the line, and ShowSprite applies
 * it with its colour and scale.
 */
#include "app/stickers/PlayStickerMenuControl.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiImage.h"

namespace app {
namespace {

// World height of the line between the menu (below) and the photo (above).
constexpr float kSwitchHeight = -2.0f;
constexpr float kLargeScale = 0.7f;

// The sprite at index, or null when the array is shorter (a configuration fault).
std::shared_ptr<engine::Sprite> At(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                   int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size())
        return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

}  // namespace

void PlayStickerMenuControl::InitItems() {
    ConnectItemsTo(&StickerReceiver::HandlePlayStickerDrop);
    ConnectItemStartsTo(&StickerReceiver::HandlePlayStickerBeginDrag);
}

void PlayStickerMenuControl::HandlePlayStickerDrag(engine::GameObject* original,
                                                   engine::GameObject* sticker) {
    if (original == nullptr || sticker == nullptr)
        return;
    auto* image = sticker->GetComponent<engine::UiImage>();
    if (image == nullptr)
        return;
    // The item's place among its siblings selects the sprite, so reordering the items means
    // reordering both sprite arrays as well.
    const int i = original->transform().GetSiblingIndex();
    const float y = sticker->transform().position().y;
    if (y > kSwitchHeight) {
        std::shared_ptr<engine::Sprite> large = At(largeSprites, i);
        // Comparing with the shown sprite limits the work and the log line to the moment of
        // crossing. With no sprite for this item, the copy keeps its present look.
        if (large != nullptr && image->sprite != large) {
            engine::Log::Info("large sprite");
            ShowSprite(*image, *sticker, large, transparent, kLargeScale);
        }
    } else if (y < kSwitchHeight) {
        std::shared_ptr<engine::Sprite> small = At(smallSprites, i);
        if (small != nullptr && image->sprite != small)
            ShowSprite(*image, *sticker, small, engine::Color::White(), 1.0f);
    }
}

void PlayStickerMenuControl::ShowSprite(engine::UiImage& image, engine::GameObject& sticker,
                                        const std::shared_ptr<engine::Sprite>& sprite,
                                        engine::Color color, float scale) {
    image.sprite = sprite;
    image.color = color;
    // The native size comes from the sprite, so the new one must be assigned first. The scale is
    // then replaced, not multiplied: a copy lifted at 1.1 becomes 0.7 over the photo and 1.0 over
    // the menu.
    image.SetNativeSize();
    sticker.transform().SetLocalScale(engine::Vector3::One() * scale);
}

}  // namespace app

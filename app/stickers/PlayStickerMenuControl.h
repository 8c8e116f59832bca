#pragma once

#include <memory>
#include <vector>

#include "app/stickers/StickerMenuBase.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"

namespace app {

// The strip from which the hider picks what to hide in Play: its items hand long-pressed
// stickers to the activity's HandlePlayStickerDrop, and the start of each lift to its
// HandlePlayStickerBeginDrag. A lifted copy shows the item's small
// image over the menu and its large, half-transparent one over the photo.
class PlayStickerMenuControl : public StickerMenuBase {
    ENGINE_COMPONENT(PlayStickerMenuControl)

  public:
    PlayStickerMenuControl() = default;
    PlayStickerMenuControl(const PlayStickerMenuControl& other) = default;
    ~PlayStickerMenuControl() override = default;

    // One entry per item, by the item's place among the container's children.
    std::vector<std::shared_ptr<engine::Sprite>> smallSprites;
    std::vector<std::shared_ptr<engine::Sprite>> largeSprites;
    static constexpr engine::Color transparent{1.0f, 1.0f, 1.0f, 0.5f};

    // Gives the copy made from original the large image above world height -2 and the small
    // one below it; at exactly -2, or when the wanted image shows already, nothing changes.
    void HandlePlayStickerDrag(engine::GameObject* original, engine::GameObject* sticker);

  protected:
    void InitItems() override;

  private:
    static void ShowSprite(engine::UiImage& image, engine::GameObject& sticker,
                           const std::shared_ptr<engine::Sprite>& sprite, engine::Color color,
                           float scale);
};

}  // namespace app

#pragma once

#include "app/stickers/StickerMenuBase.h"

namespace app {

// The strip of one Decorate category: its items hand long-pressed stickers to the activity's
// HandleStickerDrop, and two arrow buttons page it by swipeDelta. It opens at its first page
// each time it is shown.
class StickerMenuControl : public StickerMenuBase {
    ENGINE_COMPONENT(StickerMenuControl)

  public:
    StickerMenuControl() = default;
    StickerMenuControl(const StickerMenuControl& other) = default;
    ~StickerMenuControl() override = default;

    // Width of one page in the container's layout units.
    float swipeDelta = 800.0f;
    // Seconds one page animation takes.
    static constexpr float swipeSpeed = 0.5f;

    void NextSection() { HandlePage(-1); }
    void PrevSection() { HandlePage(1); }

    const engine::MethodTable& Methods() const override;

  protected:
    void OnEnable() override;
    void InitItems() override;

  private:
    // Moves the strip one page towards dir (-1 forward, 1 back), kept between the last page
    // and the first.
    void HandlePage(int dir);
    void AnimateOffsetTo(float x, float seconds);
};

}  // namespace app

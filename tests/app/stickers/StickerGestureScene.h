#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/stickers/StickerPinchScale.h"
#include "tests/app/stickers/StickerScene.h"

namespace sticker_test {

using app::StickerPinchScale;
using app::TargetMode;
using engine::Quaternion;

struct Settings {
    engine::Vector2 minMaxScale = {};
    bool doubleTapToReset = true;
    bool bringToFront = true;
    bool allowWithAll = false;
    bool withTrash = true;
    TargetMode mode = TargetMode::OwnObject;
};

// The decorate set-up in small: under the canvas the photo, the sticker layer and, last, the
// trash can (hidden until a pan shows it) near the bottom of the screen. Stickers are
// 200 x 200 images.
class StickerGestureTest : public ::testing::Test, protected sticker_test::StickerScene {
  protected:
    static constexpr Vector2 kTrashAt{0, -700};  // canvas units from the screen centre

    StickerGestureTest() {
        photo = ui.AddImage("photo", nullptr, {1080, 810});
        layer = GameObject::Create(std::string(app::kStickerLayer), &ui.canvas->transform());
        layer->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
        trashcan = ui.AddImage("trashcan", nullptr, {200, 200}, kTrashAt);
        trashcan->SetTag(app::kTrashTag);
        trashcan->SetActive(false);
    }

    // A sticker made as the activity makes one: the settings are in place when the
    // component is added, which enables it at once.
    StickerPinchScale* AddSticker(const std::string& name, GameObject* parent,
                                  const Settings& settings = {}) {
        GameObject* sticker = ui.AddImage(name, parent, {200, 200});
        StickerPinchScale prototype;
        prototype.MinMaxScale = settings.minMaxScale;
        prototype.DoubleTapToReset = settings.doubleTapToReset;
        prototype.BringToFront = settings.bringToFront;
        prototype.AllowExecutionWithAllGestures = settings.allowWithAll;
        prototype.Mode = settings.mode;
        if (settings.withTrash)
            prototype.trashcan = trashcan;
        return sticker->AddComponent<StickerPinchScale>(prototype);
    }

    Vector2 TrashCentre() { return ui.ScreenCenter() + kTrashAt; }
    Vector2 DropPoint() const {
        const Vector3 p = ui.camera->WorldToScreenPoint(StickerPinchScale::kInitialDrop);
        return {p.x, p.y};
    }

    GameObject* photo = nullptr;
    GameObject* layer = nullptr;
    GameObject* trashcan = nullptr;
};

inline float Distance(Vector2 a, Vector2 b) {
    return Vector2::Distance(a, b);
}

}  // namespace sticker_test

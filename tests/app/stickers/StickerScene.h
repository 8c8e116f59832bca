#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "app/stickers/StickerNames.h"
#include "app/stickers/StickerReceiver.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/UiQueries.h"
#include "tests/engine/ui/UiFixture.h"

namespace sticker_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Stands where the activity controller stands: receives the menus' drops and the stickers'
// upward messages, and keeps the two modes the menus read.
class FakeActivity : public engine::Component, public app::StickerReceiver {
    ENGINE_COMPONENT(FakeActivity)

  public:
    // What a drop handed over, read during the drop: a lifted copy is gone after it.
    struct Drop {
        GameObject* original;
        GameObject* sticker;
        bool play;
        std::string stickerName;
        GameObject* stickerParent;
    };

    int nextMode = 0;
    int currMode = 0;
    std::vector<Drop> drops;
    std::vector<GameObject*> lifts;
    int deletes = 0;
    std::function<void()> onStickerDelete;
    std::vector<engine::Graphic*> hiddenTaps;

    int NextMode() const override { return nextMode; }
    int CurrMode() const override { return currMode; }
    // As the activity does, a Decorate drop enters decorate.
    void HandleStickerDrop(GameObject* original, GameObject* sticker) override {
        drops.push_back(Record(original, sticker, false));
        currMode = 1;
    }
    void HandlePlayStickerDrop(GameObject* original, GameObject* sticker) override {
        drops.push_back(Record(original, sticker, true));
    }
    void HandlePlayStickerBeginDrag(GameObject* sticker) override { lifts.push_back(sticker); }
    static Drop Record(GameObject* original, GameObject* sticker, bool play) {
        return {original, sticker, play, sticker ? sticker->name() : std::string(),
                sticker ? sticker->parentObject() : nullptr};
    }

    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table =
            engine::MethodTable(&Component::Methods())
                .Add(std::string(app::kHandleStickerDelete), &FakeActivity::HandleStickerDelete)
                .Add("HiddenItemTapped", &FakeActivity::HiddenItemTapped);
        return table;
    }
    void HandleStickerDelete() {
        ++deletes;
        if (onStickerDelete)
            onStickerDelete();
    }
    void HiddenItemTapped(engine::Graphic* image) { hiddenTaps.push_back(image); }
};

// A portrait screen at the reference size (one canvas unit is one pixel) with the activity
// on the canvas, and fingers that move in small steps.
class StickerScene {
  public:
    StickerScene() {
        for (std::string_view tag : {app::kImageSticker, app::kTrashTag})
            ui.harness.engine().AddTag(std::string(tag));
        activity = ui.canvas->gameObject().AddComponent<FakeActivity>();
    }

    // The centre of an object's rect on the screen.
    static Vector2 ScreenCentre(const GameObject& object) {
        return engine::ScreenRect(object).value_or(engine::Rect{}).Center();
    }

    // One finger down at from, moved to to in steps frames, and lifted there.
    void Drag(Vector2 from, Vector2 to, int steps = 20) {
        ui.Press(0, from);
        for (int step = 1; step <= steps; ++step)
            ui.MoveTo(0, from + (to - from) * (static_cast<float>(step) / steps));
        ui.Release(0, to);
        Settle();
    }

    // Two fingers on a line through centre, spread from distance to distance and turned from
    // degrees to degrees while their centre moves by shift, then lifted. Slow enough that no
    // finger taps.
    void TwoFingers(Vector2 centre, std::pair<float, float> distance,
                    std::pair<float, float> degrees, Vector2 shift = {}, int steps = 40) {
        auto finger = [&](int id, float t) {
            const float d = distance.first + (distance.second - distance.first) * t;
            const float a = (degrees.first + (degrees.second - degrees.first) * t) *
                            std::numbers::pi_v<float> / 180.0f;
            const Vector2 half = Vector2{std::cos(a), std::sin(a)} * (d * 0.5f);
            const Vector2 mid = centre + shift * t;
            return id == 0 ? mid - half : mid + half;
        };
        ui.Press(0, finger(0, 0.0f));
        ui.Press(1, finger(1, 0.0f));
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            ui.input->PushTouch(0, engine::TouchPhase::Moved, finger(0, t));
            ui.input->PushTouch(1, engine::TouchPhase::Moved, finger(1, t));
            ui.harness.Step();
        }
        ui.Release(1, finger(1, 1.0f));
        ui.Release(0, finger(0, 1.0f));
        Settle();
    }

    void Tap(Vector2 at) {
        ui.Tap(at);
        Settle();
    }
    void DoubleTap(Vector2 at) {
        ui.Tap(at);
        ui.Tap(at);
        Settle();
    }

    // Past every tap's time limits, with deferred destroys done.
    void Settle() { ui.harness.Step(30); }

    ui_test::UiFixture ui;
    FakeActivity* activity = nullptr;
};

}  // namespace sticker_test

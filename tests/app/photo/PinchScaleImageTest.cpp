/*
 * Runs PinchScaleImage on a photo with simulated touches and checks the scale, the tap message and
 * the draw order that come out of it. AddZoom configures the component and enables it; Pinch, Tap
 * and DoubleTap then feed touches through the UI fixture and step the engine. Gestures start at
 * chosen canvas points, since what lies under them decides who gets them. Tests that loop destroy
 * the component before the next round, or two would act on one photo.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/photo/GestureClaimant.h"
#include "app/photo/PinchScaleImage.h"
#include "engine/core/MethodTable.h"
#include "engine/gestures/GestureService.h"
#include "engine/ui/BoxCollider2D.h"
#include "tests/engine/ui/UiFixture.h"

using app::PinchScaleImage;
using app::TargetMode;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Stands for the sticker gestures, which the start rule knows only as a gesture claimant.
class StickerGestures : public engine::Component, public app::GestureClaimant {
    ENGINE_COMPONENT(StickerGestures)
};

// Stands where the activity controller stands: above the photo, taking its tap message.
class TapReceiver : public engine::Component {
    ENGINE_COMPONENT(TapReceiver)

  public:
    std::vector<engine::Graphic*> taps;

    // The tap message is delivered by method name, so the handler must be listed here; chaining to
    // the base table keeps the inherited methods reachable. The table is static and is built once.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table =
            engine::MethodTable(&Component::Methods())
                .Add("HiddenItemTapped", &TapReceiver::HiddenItemTapped);
        return table;
    }
    void HiddenItemTapped(engine::Graphic* image) { taps.push_back(image); }
};

struct Settings {
    Vector2 minMaxScale{0.5f, 2.0f};
    bool doubleTapToReset = true;
    bool bringToFront = false;
    bool allowWithAll = false;
    TargetMode mode = TargetMode::OwnObject;
};

// A 1080 x 810 photo filling the width of a portrait screen; at its upper right corner,
// drawn above it, a sticker (a sticker gesture component on an image) and, next to it, a
// bare touch shape.
class PinchScaleImageTest : public ::testing::Test {
  protected:
    static constexpr Vector2 kStickerAt{350, 250};  // canvas units from the screen centre
    static constexpr Vector2 kShapeAt{-350, 250};

    // Creation order is draw order, so the sticker and the shape lie above the photo. The photo
    // covers 540 units to each side and 405 up and down; the sticker covers x 200 to 500 and y 100
    // to 400, so a point such as (0, -150) touches the photo alone.
    PinchScaleImageTest() {
        receiver = ui.canvas->gameObject().AddComponent<TapReceiver>();
        photo = ui.AddImage("photo", nullptr, {1080, 810});
        sticker = ui.AddImage("sticker", nullptr, {300, 300}, kStickerAt);
        sticker->AddComponent<StickerGestures>();
        shape = GameObject::Create("shape", &ui.canvas->transform());
        shape->AddComponent<engine::RectTransform>()->SetAnchoredPosition(kShapeAt);
        shape->AddComponent<engine::BoxCollider2D>()->size = {300, 300};
    }

    PinchScaleImage* AddZoom(const Settings& settings = {}) {
        // Settings go in while the object is inactive, as the creator's do before enabling.
        photo->SetActive(false);
        auto* zoom = photo->AddComponent<PinchScaleImage>();
        zoom->MinMaxScale = settings.minMaxScale;
        zoom->DoubleTapToReset = settings.doubleTapToReset;
        zoom->BringToFront = settings.bringToFront;
        zoom->AllowExecutionWithAllGestures = settings.allowWithAll;
        zoom->Mode = settings.mode;
        // Activating enables the component with its settings in place, and that is when it saves
        // the photo's current scale for the double tap.
        photo->SetActive(true);
        return zoom;
    }

    Vector2 At(Vector2 canvasPoint) { return ui.ScreenCenter() + canvasPoint * ui.Scale(); }

    // Two fingers on a horizontal line through centre, their distance going through each
    // of distances in turn (canvas units), then lifted. Slow enough that no finger taps.
    void Pinch(Vector2 centre, const std::vector<float>& distances) {
        // Finger 0 goes left and finger 1 right by half the distance: 200 puts them 100 units
        // either side of the centre.
        auto finger = [&](int id, float distance) {
            const float half = distance * 0.5f * (id == 0 ? -1.0f : 1.0f);
            return At(centre + Vector2{half, 0.0f});
        };
        float distance = distances.front();
        ui.Press(0, finger(0, distance));
        ui.Press(1, finger(1, distance));
        for (std::size_t leg = 1; leg < distances.size(); ++leg) {
            const float from = distance;
            for (int step = 1; step <= kStepsPerLeg; ++step) {
                // Interpolated from the start of the leg: 200 to 800 in 40 steps opens by 15 units
                // a step.
                distance = from + (distances[leg] - from) * step / kStepsPerLeg;
                // Both touches are pushed before the step, so one frame sees the two fingers move
                // together and their centre stays put.
                ui.input->PushTouch(0, engine::TouchPhase::Moved, finger(0, distance));
                ui.input->PushTouch(1, engine::TouchPhase::Moved, finger(1, distance));
                ui.harness.Step();
            }
        }
        ui.Release(1, finger(1, distance));
        ui.Release(0, finger(0, distance));
        ui.harness.Step(30);  // past every tap's time limits
    }
    void Tap(Vector2 canvasPoint) {
        ui.Tap(At(canvasPoint));
        // Waits out the double tap, so that this counts as a single tap and the next one starts
        // fresh.
        ui.harness.Step(30);
    }
    void DoubleTap(Vector2 canvasPoint) {
        ui.Tap(At(canvasPoint));
        ui.Tap(At(canvasPoint));
        ui.harness.Step(30);
    }

    float PhotoScale() const { return photo->transform().localScale().x; }

    static constexpr int kStepsPerLeg = 40;

    ui_test::UiFixture ui;
    TapReceiver* receiver = nullptr;
    GameObject* photo = nullptr;
    GameObject* sticker = nullptr;
    GameObject* shape = nullptr;
};

TEST_F(PinchScaleImageTest, PinchScalesThePhotoWithinItsLimits) {
    struct Case {
        std::string name;
        Vector2 minMaxScale;
        std::vector<float> distances;
        float expected;
    };
    // The scale follows the ratio of finger distances and is limited as it goes: 200 to 800 asks
    // for 4 and is held at 2, and closing from 800 to 400 then halves that to 1. If only the end
    // distance counted, 400 / 200 would leave 2.
    const Case cases[] = {
        {"spread stops at the maximum", {0.5f, 2.0f}, {200, 800}, 2.0f},
        {"squeeze stops at the minimum", {0.5f, 2.0f}, {800, 100}, 0.5f},
        {"within the limits", {0.5f, 2.0f}, {200, 300}, 1.5f},
        {"back from the maximum at once", {0.5f, 2.0f}, {200, 800, 400}, 1.0f},
        {"no limits", {0.0f, 0.0f}, {200, 800}, 4.0f},
        {"maximum below minimum: no limits", {2.0f, 1.0f}, {200, 800}, 4.0f},
        {"one to one turns zooming off", {1.0f, 1.0f}, {200, 800}, 1.0f},
    };
    for (const Case& c : cases) {
        // The photo is shared by the cases, so it goes back to scale 1 before the component is
        // enabled and saves it.
        photo->transform().SetLocalScale(Vector3::One());
        PinchScaleImage* zoom = AddZoom({.minMaxScale = c.minMaxScale});

        Pinch({0, -150}, c.distances);

        EXPECT_NEAR(PhotoScale(), c.expected, 1e-3f) << c.name;
        EXPECT_NEAR(photo->transform().localScale().y, c.expected, 1e-3f) << c.name;
        // The photo is an interface element: its depth scale stays.
        EXPECT_FLOAT_EQ(photo->transform().localScale().z, 1.0f) << c.name;
        ui.harness.engine().DestroyImmediate(zoom);
    }
}

TEST_F(PinchScaleImageTest, DoubleTapRestoresTheScaleAtEnablingOnce) {
    photo->transform().SetLocalScale({1.25f, 1.25f, 1.0f});
    AddZoom();

    Pinch({0, -150}, {200, 300});
    // 300 / 200 = 1.5 times the starting 1.25, below the maximum of 2.
    ASSERT_NEAR(PhotoScale(), 1.875f, 1e-3f);
    DoubleTap({0, -150});
    EXPECT_NEAR(PhotoScale(), 1.25f, 1e-5f);
    EXPECT_EQ(ui.harness.log().Count(engine::LogLevel::Info, "DoubleTapGestureUpdated"), 1);

    // The first double tap used up the saved scale: this pinch gives 1.25 * 240 / 200 = 1.5, and
    // the second double tap neither resets nor logs.
    Pinch({0, -150}, {200, 240});
    DoubleTap({0, -150});
    EXPECT_NEAR(PhotoScale(), 1.5f, 1e-3f);
    EXPECT_EQ(ui.harness.log().Count(engine::LogLevel::Info, "DoubleTapGestureUpdated"), 1);
}

TEST_F(PinchScaleImageTest, EnablingAgainSavesTheScaleAgain) {
    PinchScaleImage* zoom = AddZoom();
    Pinch({0, -150}, {200, 300});
    DoubleTap({0, -150});
    Pinch({0, -150}, {200, 360});

    // The saved scale is already spent and the photo is at 360 / 200 = 1.8. Enabling again saves
    // 1.8, so after the pinch to 0.9 the double tap returns there rather than to 1.
    zoom->SetEnabled(false);
    zoom->SetEnabled(true);
    Pinch({0, -150}, {200, 100});
    DoubleTap({0, -150});

    EXPECT_NEAR(PhotoScale(), 1.8f, 1e-3f);
}

TEST_F(PinchScaleImageTest, GesturesBeginningOverWhatClaimsGesturesLeaveThePhotoAlone) {
    struct Case {
        std::string name;
        Vector2 at;
        bool photoFirst;
    };
    const Case cases[] = {
        {"over the sticker", kStickerAt, false},
        {"over the touch shape", kShapeAt, false},
        {"over the photo alone", {0, -150}, true},
    };
    for (const Case& c : cases) {
        photo->transform().SetLocalScale(Vector3::One());
        receiver->taps.clear();
        PinchScaleImage* zoom = AddZoom();

        // At 150 apart the fingers are 75 units from the centre, well inside the 300-unit sticker
        // and shape, so both touches begin over the same thing.
        Pinch(c.at, {100, 150});
        const float scaled = PhotoScale();
        Tap(c.at);

        EXPECT_NEAR(scaled, c.photoFirst ? 1.5f : 1.0f, 1e-3f) << c.name;
        EXPECT_EQ(receiver->taps.size(), c.photoFirst ? 1u : 0u) << c.name;
        EXPECT_NEAR(sticker->transform().localScale().x, 1.0f, 1e-6f) << c.name;
        ui.harness.engine().DestroyImmediate(zoom);
    }
}

TEST_F(PinchScaleImageTest, SingleTapOnThePhotoSendsItsImage) {
    AddZoom();

    Tap({-200, -200});

    ASSERT_EQ(receiver->taps.size(), 1u);
    EXPECT_EQ(receiver->taps.front(), photo->GetComponent<engine::Graphic>());
}

TEST_F(PinchScaleImageTest, AnyObjectModeZoomsAndResetsWhatIsUnderTheGesture) {
    AddZoom({.mode = TargetMode::AnyObjectByRaycast});

    // The component sits on the photo, yet in this mode the pinch scales the sticker it begins
    // over and leaves the photo as it is.
    Pinch(kStickerAt, {100, 150});
    EXPECT_NEAR(sticker->transform().localScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(PhotoScale(), 1.0f, 1e-6f);

    Pinch({0, -150}, {100, 150});
    EXPECT_NEAR(PhotoScale(), 1.5f, 1e-3f);
    EXPECT_NEAR(sticker->transform().localScale().x, 1.5f, 1e-3f);

    // Each target keeps the scale it had when first bound, until a double tap on it.
    DoubleTap(kStickerAt);
    EXPECT_NEAR(sticker->transform().localScale().x, 1.0f, 1e-6f);
    EXPECT_NEAR(PhotoScale(), 1.5f, 1e-3f);
}

TEST_F(PinchScaleImageTest, BringToFrontDecidesThePhotosPlaceWhenAPinchBegins) {
    for (bool bringToFront : {false, true}) {
        // An earlier round may have moved the photo, so it starts from the back, where staying and
        // moving to the front differ.
        photo->transform().SetAsFirstSibling();
        const int before = photo->transform().GetSiblingIndex();
        PinchScaleImage* zoom = AddZoom({.bringToFront = bringToFront});

        Pinch({0, -150}, {200, 300});

        const int last = ui.canvas->transform().childCount() - 1;
        EXPECT_EQ(photo->transform().GetSiblingIndex(), bringToFront ? last : before)
            << "bringToFront " << bringToFront;
        ui.harness.engine().DestroyImmediate(zoom);
    }
}

TEST_F(PinchScaleImageTest, AnotherPinchBlocksTheZoomUnlessItMayRunWithAll) {
    auto& service = ui.harness.engine().GetService<engine::GestureService>();
    auto other = std::make_shared<engine::PinchGestureRecognizer>();
    service.AddGesture(other);  // registered first, so it begins first
    // The other pinch stays registered for both rounds, so the flag is the only difference between
    // them.
    for (bool allowWithAll : {false, true}) {
        photo->transform().SetLocalScale(Vector3::One());
        PinchScaleImage* zoom = AddZoom({.allowWithAll = allowWithAll});

        Pinch({0, -150}, {200, 300});

        EXPECT_NEAR(PhotoScale(), allowWithAll ? 1.5f : 1.0f, 1e-3f) << allowWithAll;
        ui.harness.engine().DestroyImmediate(zoom);
    }
}

TEST_F(PinchScaleImageTest, RecognizersAreRegisteredWhileEnabled) {
    auto& host = ui.harness.engine().GetService<engine::GestureService>().host();
    for (bool doubleTap : {false, true}) {
        PinchScaleImage* zoom = AddZoom({.doubleTapToReset = doubleTap});
        EXPECT_EQ(zoom->DoubleTapGesture != nullptr, doubleTap);
        // The host has no recognizers but the component's own: two without the double tap and a
        // third with it.
        EXPECT_EQ(host.GestureCount(), doubleTap ? 3u : 2u);

        zoom->SetEnabled(false);
        EXPECT_EQ(host.GestureCount(), 0u);
        // With nothing registered, the same pinch that gives 1.5 elsewhere must leave the scale at
        // 1.
        Pinch({0, -150}, {200, 300});
        EXPECT_NEAR(PhotoScale(), 1.0f, 1e-6f);
        ui.harness.engine().DestroyImmediate(zoom);
    }
}

}  // namespace

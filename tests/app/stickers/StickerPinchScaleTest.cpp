/*
 * Checks what two-finger gestures, taps and enabling do to a sticker: scaling within limits,
 * turning, restoring a saved state, reporting taps, and sharing touches with other recognizers. A
 * sticker registers its recognizers with the gesture service when it is enabled and takes them out
 * when disabled, so the host's gesture count shows what is active. Enabling also saves scale and
 * rotation for the double tap and moves the sticker to the drop point. The order of set-up,
 * enabling and gestures therefore decides the expected values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gestures/GestureService.h"
#include "engine/ui/BoxCollider2D.h"
#include "tests/app/stickers/StickerGestureScene.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using sticker_test::Distance;
using sticker_test::Settings;
using sticker_test::StickerPinchScale;
using sticker_test::TargetMode;

namespace {

using StickerPinchScaleTest = sticker_test::StickerGestureTest;

TEST_F(StickerPinchScaleTest, PinchScalesWithinTheLimitsThatApply) {
    struct Case {
        std::string name;
        Vector2 minMaxScale;
        std::pair<float, float> distance;
        float expected;
    };
    // The scale is the start scale times end distance over start distance, then clamped. Spreading
    // from 100 to 400 gives 4, which limits of 0.5 and 2 cut to 2; squeezing from 180 to 45 gives
    // 0.25, which they raise to 0.5. The pairs {0, 0} and {2, 1} leave the result alone, while {1,
    // 1} holds the scale at 1.
    const Case cases[] = {
        {"no limits, spread", {0, 0}, {100, 400}, 4.0f},
        {"no limits, squeeze", {0, 0}, {180, 45}, 0.25f},
        {"limits, spread stops at the maximum", {0.5f, 2}, {100, 400}, 2.0f},
        {"limits, squeeze stops at the minimum", {0.5f, 2}, {180, 45}, 0.5f},
        {"limits, within them", {0.5f, 2}, {100, 150}, 1.5f},
        {"one to one turns scaling off", {1, 1}, {100, 400}, 1.0f},
        {"maximum below minimum: no clamping", {2, 1}, {180, 45}, 0.25f},
    };
    for (const Case& c : cases) {
        StickerPinchScale* sticker = AddSticker("sticker", layer, {.minMaxScale = c.minMaxScale});

        TwoFingers(DropPoint(), c.distance, {0, 0});

        const Vector3 scale = sticker->transform().localScale();
        EXPECT_NEAR(scale.x, c.expected, 1e-3f) << c.name;
        EXPECT_NEAR(scale.y, c.expected, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(scale.z, 1.0f) << c.name;  // an interface element keeps its depth
        EXPECT_LT(Distance(ScreenCentre(sticker->gameObject()), DropPoint()), 0.5f) << c.name;
        ui.harness.engine().DestroyImmediate(&sticker->gameObject());
    }
}

TEST_F(StickerPinchScaleTest, TwistTurnsTheStickerInItsPlaneAsTheFingersTurn) {
    for (float degrees : {30.0f, -45.0f}) {
        StickerPinchScale* sticker = AddSticker("sticker", layer);

        // The fingers stay 120 apart while they turn, so the distance ratio is 1 and any change of
        // scale would come from the twist itself.
        TwoFingers(DropPoint(), {120, 120}, {0, degrees});

        const Quaternion expected = Quaternion::AngleAxis(degrees, Vector3::Forward());
        EXPECT_LT(Quaternion::Angle(sticker->transform().rotation(), expected), 0.5f) << degrees;
        EXPECT_NEAR(sticker->transform().localScale().x, 1.0f, 1e-3f) << degrees;
        ui.harness.engine().DestroyImmediate(&sticker->gameObject());
    }
}

TEST_F(StickerPinchScaleTest, MovingSpreadingAndTurningAtOnceDoAllThree) {
    StickerPinchScale* sticker = AddSticker("sticker", layer);

    TwoFingers(DropPoint(), {100, 200}, {0, 40}, {150, -100}, 60);

    EXPECT_NEAR(sticker->transform().localScale().x, 2.0f, 1e-2f);
    const Quaternion turned = Quaternion::AngleAxis(40, Vector3::Forward());
    EXPECT_LT(Quaternion::Angle(sticker->transform().rotation(), turned), 1.0f);
    // The position gets a wide tolerance because the pan may lose some travel before it begins,
    // while the pinch and twist results are held closely.
    EXPECT_LT(Distance(ScreenCentre(sticker->gameObject()), DropPoint() + Vector2{150, -100}),
              15.0f);
}

// A scene object that is no interface element: a 2 x 2 world quad with a touch shape, facing
// away from the camera.
TEST_F(StickerPinchScaleTest, AWorldObjectScalesInDepthAndTurnsAboutTheView) {
    GameObject* quad = ui.harness.CreateObject("quad");
    // Turned by 180 degrees, the quad's own forward axis points against the view. A twist applied
    // about that axis would run the wrong way on screen, which is what this set-up can tell apart.
    quad->transform().SetRotation(Quaternion::AngleAxis(180, Vector3::Up()));
    quad->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    StickerPinchScale prototype;
    auto* gestures = quad->AddComponent<StickerPinchScale>(prototype);
    const Quaternion start = gestures->transform().rotation();
    const Vector2 centre = ScreenCentre(*quad);

    // Two separate gestures keep the effects apart: the first only spreads, by 150 / 100 = 1.5,
    // and the second only turns, at a constant distance.
    TwoFingers(centre, {100, 150}, {0, 0});
    TwoFingers(centre, {150, 150}, {0, 30});

    EXPECT_NEAR(quad->transform().localScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(quad->transform().localScale().z, 1.5f, 1e-3f);
    // The turn stands on the left of the product, so it is applied in world axes after the
    // starting rotation.
    const Quaternion onScreen = Quaternion::AngleAxis(30, Vector3::Forward()) * start;
    EXPECT_LT(Quaternion::Angle(quad->transform().rotation(), onScreen), 0.5f);
}

TEST_F(StickerPinchScaleTest, DoubleTapRestoresScaleAndRotationOnceButNotPosition) {
    GameObject* image = ui.AddImage("sticker", layer, {200, 200});
    // Scale and rotation are set before the component is added, because enabling saves them as the
    // state to return to. They differ from 1 and 0 degrees, so a reset to plain defaults would
    // fail.
    image->transform().SetLocalScale({1.25f, 1.25f, 1});
    image->transform().SetRotation(Quaternion::AngleAxis(10, Vector3::Forward()));
    StickerPinchScale prototype;
    prototype.DoubleTapToReset = true;
    image->AddComponent<StickerPinchScale>(prototype);

    // Moving away from the drop point first makes it visible that the double tap leaves the
    // position alone.
    Drag(DropPoint(), DropPoint() + Vector2{-200, 200});
    const Vector2 moved = ScreenCentre(*image);
    TwoFingers(moved, {100, 150}, {0, 0});
    TwoFingers(moved, {150, 150}, {0, 20});
    // 1.25 times 150 / 100 is 1.875. This has to hold before the tap, or the restoring below would
    // prove nothing.
    ASSERT_NEAR(image->transform().localScale().x, 1.875f, 1e-3f);

    DoubleTap(moved);
    EXPECT_NEAR(image->transform().localScale().x, 1.25f, 1e-5f);
    EXPECT_LT(Quaternion::Angle(image->transform().rotation(),
                                Quaternion::AngleAxis(10, Vector3::Forward())),
              0.01f);
    EXPECT_LT(Distance(ScreenCentre(*image), moved), 0.5f);

    // The saved state is used up by the first double tap. The sticker grows to 1.875 again and the
    // second double tap leaves it there.
    TwoFingers(moved, {100, 150}, {0, 0});
    DoubleTap(moved);
    EXPECT_NEAR(image->transform().localScale().x, 1.875f, 1e-3f);
}

TEST_F(StickerPinchScaleTest, SingleTapReportsOnlyStickersOutsideTheStickerLayer) {
    struct Case {
        std::string name;
        bool onPhoto;
    };
    const Case cases[] = {{"decorate sticker", false}, {"play sticker", true}};
    for (const Case& c : cases) {
        activity->hiddenTaps.clear();
        // Both cases use the same object name, so only the parent, photo or sticker layer, decides
        // whether the tap is reported.
        StickerPinchScale* sticker =
            AddSticker(std::string(app::kPlaySticker), c.onPhoto ? photo : layer);

        Tap(DropPoint());

        if (c.onPhoto) {
            ASSERT_EQ(activity->hiddenTaps.size(), 1u) << c.name;
            EXPECT_EQ(activity->hiddenTaps.front(), sticker->GetComponent<engine::Graphic>());
        } else {
            EXPECT_TRUE(activity->hiddenTaps.empty()) << c.name;
        }
        ui.harness.engine().DestroyImmediate(&sticker->gameObject());
    }
}

TEST_F(StickerPinchScaleTest, AHiddenStickerCanOnlyBeTapped) {
    // The sticker sits on the photo because taps inside the sticker layer are not reported, and
    // the last check needs a report.
    StickerPinchScale* sticker = AddSticker(std::string(app::kPlaySticker), photo);
    auto& host = ui.harness.engine().GetService<engine::GestureService>().host();
    ASSERT_EQ(host.GestureCount(), 5u);

    sticker->OnHiddenItem();
    // One recognizer of the five is left. The drag and the two-finger gesture below show that it
    // neither moves, scales nor turns the sticker.
    EXPECT_EQ(host.GestureCount(), 1u);
    const Vector2 at = DropPoint();
    Drag(at, at + Vector2{200, 0});
    TwoFingers(at, {100, 200}, {0, 30});
    EXPECT_LT(Distance(ScreenCentre(sticker->gameObject()), at), 1e-3f);
    EXPECT_NEAR(sticker->transform().localScale().x, 1.0f, 1e-6f);
    EXPECT_LT(Quaternion::Angle(sticker->transform().rotation(), Quaternion::Identity()), 1e-3f);

    // Cleared so that only the tap below is counted, whatever the gestures before it reported.
    activity->hiddenTaps.clear();
    Tap(at);
    EXPECT_EQ(activity->hiddenTaps.size(), 1u);
}

TEST_F(StickerPinchScaleTest, EachEnablingRegistersNewRecognizersAndDropsTheStickerAgain) {
    auto& host = ui.harness.engine().GetService<engine::GestureService>().host();
    for (bool doubleTap : {false, true}) {
        StickerPinchScale* sticker = AddSticker("sticker", layer, {.doubleTapToReset = doubleTap});
        EXPECT_EQ(sticker->DoubleTapGesture != nullptr, doubleTap);
        // The double tap recognizer exists only when it is asked for, which makes the difference
        // between four and five.
        EXPECT_EQ(host.GestureCount(), doubleTap ? 5u : 4u);
        const Vector2 drop = DropPoint();
        Drag(drop, drop + Vector2{250, 0});
        const Vector2 moved = ScreenCentre(sticker->gameObject());

        sticker->SetEnabled(false);
        EXPECT_EQ(host.GestureCount(), 0u);
        Drag(moved, moved + Vector2{0, 250});
        EXPECT_LT(Distance(ScreenCentre(sticker->gameObject()), moved), 1e-3f);

        // Holding the old recognizer keeps it alive, so the new one cannot be given the same
        // address and compare equal by chance.
        const std::shared_ptr<engine::PanGestureRecognizer> oldPan = sticker->PanGesture;
        sticker->SetEnabled(true);
        EXPECT_NE(sticker->PanGesture, oldPan);
        EXPECT_LT(Distance(ScreenCentre(sticker->gameObject()), drop), 1e-3f);
        ui.harness.engine().DestroyImmediate(&sticker->gameObject());
    }
}

// The scale goes from 1 to 1.5, back to 1 by the double tap, which uses up the saved state, and
// then to 2. Enabling again saves 2, so after the squeeze to 1 the second double tap returns to 2.
// Without the new save it would stay at 1.
TEST_F(StickerPinchScaleTest, EnablingAgainSavesTheStateAgain) {
    StickerPinchScale* sticker = AddSticker("sticker", layer);
    TwoFingers(DropPoint(), {100, 150}, {0, 0});
    DoubleTap(DropPoint());
    TwoFingers(DropPoint(), {100, 200}, {0, 0});

    sticker->SetEnabled(false);
    sticker->SetEnabled(true);
    TwoFingers(DropPoint(), {100, 50}, {0, 0});
    DoubleTap(DropPoint());

    EXPECT_NEAR(sticker->transform().localScale().x, 2.0f, 1e-3f);
}

TEST_F(StickerPinchScaleTest, AnyObjectModeActsOnWhatClaimsGesturesUnderTheFinger) {
    // The component sits on a controller; the target is a sticker whose own gestures are off.
    // Enabling once dropped it; it is put back away from the drop point.
    GameObject* target = ui.AddImage("target", layer, {200, 200});
    // Adding the component enables it and drops the target, so position and scale are set
    // afterwards. Disabling takes its recognizers out, which leaves the controller's as the ones
    // that can move it.
    target->AddComponent<StickerPinchScale>()->SetEnabled(false);
    target->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-300, 500});
    target->transform().SetLocalScale({1.2f, 1.2f, 1});
    StickerPinchScale* controller =
        AddSticker("controller", layer, {.mode = TargetMode::AnyObjectByRaycast});
    const Vector2 at = ScreenCentre(*target);

    Drag(at, at + Vector2{0, -200});
    const Vector2 moved = ScreenCentre(*target);
    EXPECT_LT(Distance(moved, at + Vector2{0, -200}), 30.0f);
    // The first binding put the controller at the initial drop.
    EXPECT_LT(Distance(ScreenCentre(controller->gameObject()), DropPoint()), 1e-3f);

    TwoFingers(moved, {100, 150}, {0, 0});
    EXPECT_NEAR(target->transform().localScale().x, 1.8f, 1e-3f);
    DoubleTap(moved);
    // Coming back to 1.2 shows that the saved state is the target's, since the controller itself
    // has a scale of 1. The pinch before it gave 1.2 * 1.5 = 1.8.
    EXPECT_NEAR(target->transform().localScale().x, 1.2f, 1e-5f);

    // Over nothing that claims gestures, nothing moves.
    const Vector2 empty = ui.ScreenCenter() + Vector2{300, -500};
    Drag(empty, empty + Vector2{100, 0});
    EXPECT_LT(Distance(ScreenCentre(*target), moved), 1e-3f);
}

TEST_F(StickerPinchScaleTest, AnotherPanBlocksTheStickerUnlessItMayRunWithAll) {
    auto& service = ui.harness.engine().GetService<engine::GestureService>();
    auto other = std::make_shared<engine::PanGestureRecognizer>();
    service.AddGesture(other);  // registered first, so it begins first
    // The other pan stays registered through both passes, so the flag is the only difference:
    // without it the sticker stays near the drop point, with it the sticker follows the 300 px
    // drag.
    for (bool allowWithAll : {false, true}) {
        StickerPinchScale* sticker = AddSticker("sticker", layer, {.allowWithAll = allowWithAll});
        const Vector2 drop = DropPoint();

        Drag(drop, drop + Vector2{300, 0});

        EXPECT_EQ(Distance(ScreenCentre(sticker->gameObject()), drop) > 250.0f, allowWithAll)
            << allowWithAll;
        ui.harness.engine().DestroyImmediate(&sticker->gameObject());
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/stickers/StickerPinchScale.h"
#include "engine/gestures/GestureService.h"
#include "engine/ui/BoxCollider2D.h"
#include "tests/app/stickers/StickerScene.h"

using app::StickerPinchScale;
using app::TargetMode;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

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
class StickerPinchScaleTest : public ::testing::Test, protected sticker_test::StickerScene {
  protected:
    static constexpr Vector2 kTrashAt{0, -700};  // canvas units from the screen centre

    StickerPinchScaleTest() {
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

float Distance(Vector2 a, Vector2 b) {
    return Vector2::Distance(a, b);
}

TEST_F(StickerPinchScaleTest, AddingTheComponentShowsTheStickerAtTheInitialDrop) {
    StickerPinchScale* sticker = AddSticker("sticker", layer);

    const Vector3 at = sticker->transform().position();
    EXPECT_NEAR(at.x, 0.1f, 1e-4f);
    EXPECT_NEAR(at.y, 0.6f, 1e-4f);
    EXPECT_NEAR(at.z, 90.0f, 1e-3f);
}

TEST_F(StickerPinchScaleTest, PanKeepsTheOffsetToTheFingerThatItStartedWith) {
    struct Case {
        std::string name;
        Vector2 grab;  // from the sticker's centre
        Vector2 move;
    };
    const Case cases[] = {
        {"grabbed at the centre", {0, 0}, {300, -200}},
        {"grabbed near a corner", {70, -60}, {-250, 150}},
    };
    for (const Case& c : cases) {
        StickerPinchScale* sticker = AddSticker("sticker", layer);
        const Vector2 from = ScreenCentre(sticker->gameObject()) + c.grab;

        const Vector2 start = ScreenCentre(sticker->gameObject());
        ui.Press(0, from);
        std::vector<Vector2> offsets;  // finger minus sticker centre, once the sticker moves
        constexpr int kSteps = 30;
        for (int step = 1; step <= kSteps; ++step) {
            const Vector2 finger = from + c.move * (static_cast<float>(step) / kSteps);
            ui.MoveTo(0, finger);
            const Vector2 centre = ScreenCentre(sticker->gameObject());
            if (!offsets.empty() || Distance(centre, start) > 1e-3f)
                offsets.push_back(finger - centre);
        }
        ui.Release(0, from + c.move);
        Settle();

        ASSERT_FALSE(offsets.empty()) << c.name;
        for (Vector2 offset : offsets)
            EXPECT_LT(Distance(offset, offsets.front()), 0.05f) << c.name;
        // The sticker followed the finger to the end, losing at most the first steps.
        const Vector2 end = ScreenCentre(sticker->gameObject());
        EXPECT_LT(Distance(from + c.move - end, c.grab), 3.0f * Distance({}, c.move) / kSteps)
            << c.name;
        ui.harness.engine().DestroyImmediate(&sticker->gameObject());
    }
}

TEST_F(StickerPinchScaleTest, ASecondFingerLandingOrLiftingDoesNotMoveTheSticker) {
    StickerPinchScale* sticker = AddSticker("sticker", layer);
    const Vector2 start = ScreenCentre(sticker->gameObject());
    ui.Press(0, start);
    for (int step = 1; step <= 5; ++step)
        ui.MoveTo(0, start + Vector2{2.0f * step, 0});
    Vector2 finger = start + Vector2{10, 0};
    const Vector2 beforeSecond = ScreenCentre(sticker->gameObject());

    // The second finger lands 60 px away, so the fingers' centre jumps by 30 px.
    Vector2 second = finger + Vector2{0, 60};
    ui.Press(1, second);
    for (int step = 0; step < 10; ++step) {
        finger += Vector2{10, 0};
        second += Vector2{10, 0};
        ui.input->PushTouch(0, engine::TouchPhase::Moved, finger);
        ui.input->PushTouch(1, engine::TouchPhase::Moved, second);
        ui.harness.Step();
    }
    const Vector2 withTwo = ScreenCentre(sticker->gameObject());
    ui.Release(1, second);
    for (int step = 0; step < 10; ++step) {
        finger += Vector2{0, -10};
        ui.MoveTo(0, finger);
    }
    const Vector2 end = ScreenCentre(sticker->gameObject());
    ui.Release(0, finger);

    EXPECT_LT(Distance(withTwo - beforeSecond, {100, 0}), 0.1f);
    EXPECT_LT(Distance(end - withTwo, {0, -100}), 0.1f);
}

TEST_F(StickerPinchScaleTest, OnOverlappingStickersOnlyTheFrontOneMoves) {
    for (bool bringToFront : {true, false}) {
        StickerPinchScale* back = AddSticker("back", layer, {.bringToFront = bringToFront});
        StickerPinchScale* front = AddSticker("front", layer, {.bringToFront = bringToFront});
        const Vector2 drop = DropPoint();

        Drag(drop, drop + Vector2{0, 300});
        EXPECT_GT(Distance(ScreenCentre(front->gameObject()), drop), 250.0f) << bringToFront;
        EXPECT_LT(Distance(ScreenCentre(back->gameObject()), drop), 1e-3f) << bringToFront;

        // Alone at the drop point now, the back one moves, and comes to the front if asked.
        Drag(drop, drop + Vector2{0, -300});
        EXPECT_GT(Distance(ScreenCentre(back->gameObject()), drop), 250.0f) << bringToFront;
        EXPECT_EQ(back->transform().GetSiblingIndex(), bringToFront ? 1 : 0) << bringToFront;
        ui.harness.engine().DestroyImmediate(&back->gameObject());
        ui.harness.engine().DestroyImmediate(&front->gameObject());
    }
}

TEST_F(StickerPinchScaleTest, ReleasingOverTheTrashDeletesTheStickerOnce) {
    struct Case {
        std::string name;
        Vector2 releaseFromTrash;
        int stickersBefore;  // in the layer under the dragged one
        bool deleted;
    };
    const Case cases[] = {
        {"over the trash", {0, 0}, 0, true},
        {"over the trash's edge", {90, 90}, 1, true},
        {"beside the trash", {300, 0}, 0, false},
        // The layer's fourth child sorts above the canvas's third: the sticker hides the
        // trash from the test.
        {"the sticker sorts before the trash", {0, 0}, 3, false},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.stickersBefore; ++i)
            AddSticker("other", layer);
        StickerPinchScale* sticker = AddSticker("sticker", layer);
        engine::Handle<GameObject> handle(&sticker->gameObject());
        bool aliveAtMessage = false;
        activity->onStickerDelete = [&] { aliveAtMessage = static_cast<bool>(handle); };
        activity->deletes = 0;

        const Vector2 from = ScreenCentre(*handle);
        const Vector2 to = TrashCentre() + c.releaseFromTrash;
        ui.Press(0, from);
        for (int step = 1; step <= 20; ++step)
            ui.MoveTo(0, from + (to - from) * (step / 20.0f));
        EXPECT_TRUE(trashcan->activeSelf()) << c.name;
        ui.Release(0, to);
        EXPECT_FALSE(trashcan->activeSelf()) << c.name;
        Settle();

        EXPECT_EQ(activity->deletes, c.deleted ? 1 : 0) << c.name;
        EXPECT_EQ(handle.IsNull(), c.deleted) << c.name;
        EXPECT_EQ(aliveAtMessage, c.deleted) << c.name;
        while (layer->transform().childCount() > 0)
            ui.harness.engine().DestroyImmediate(&layer->transform().GetChild(0)->gameObject());
    }
}

TEST_F(StickerPinchScaleTest, WithoutATrashCanAPanNeverDeletes) {
    StickerPinchScale* sticker = AddSticker("sticker", layer, {.withTrash = false});
    engine::Handle<GameObject> handle(&sticker->gameObject());

    Drag(ScreenCentre(*handle), TrashCentre(), 80);

    EXPECT_FALSE(handle.IsNull());
    EXPECT_EQ(activity->deletes, 0);
    EXPECT_FALSE(trashcan->activeSelf());
    EXPECT_LT(Distance(ScreenCentre(*handle), TrashCentre()), 30.0f);
}

TEST_F(StickerPinchScaleTest, PinchScalesWithinTheLimitsThatApply) {
    struct Case {
        std::string name;
        Vector2 minMaxScale;
        std::pair<float, float> distance;
        float expected;
    };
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
    EXPECT_LT(Distance(ScreenCentre(sticker->gameObject()), DropPoint() + Vector2{150, -100}),
              15.0f);
}

// A scene object that is no interface element: a 2 x 2 world quad with a touch shape, facing
// away from the camera.
TEST_F(StickerPinchScaleTest, AWorldObjectScalesInDepthAndTurnsAboutTheView) {
    GameObject* quad = ui.harness.CreateObject("quad");
    quad->transform().SetRotation(Quaternion::AngleAxis(180, Vector3::Up()));
    quad->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    StickerPinchScale prototype;
    auto* gestures = quad->AddComponent<StickerPinchScale>(prototype);
    const Quaternion start = gestures->transform().rotation();
    const Vector2 centre = ScreenCentre(*quad);

    TwoFingers(centre, {100, 150}, {0, 0});
    TwoFingers(centre, {150, 150}, {0, 30});

    EXPECT_NEAR(quad->transform().localScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(quad->transform().localScale().z, 1.5f, 1e-3f);
    const Quaternion onScreen = Quaternion::AngleAxis(30, Vector3::Forward()) * start;
    EXPECT_LT(Quaternion::Angle(quad->transform().rotation(), onScreen), 0.5f);
}

TEST_F(StickerPinchScaleTest, DoubleTapRestoresScaleAndRotationOnceButNotPosition) {
    GameObject* image = ui.AddImage("sticker", layer, {200, 200});
    image->transform().SetLocalScale({1.25f, 1.25f, 1});
    image->transform().SetRotation(Quaternion::AngleAxis(10, Vector3::Forward()));
    StickerPinchScale prototype;
    prototype.DoubleTapToReset = true;
    image->AddComponent<StickerPinchScale>(prototype);

    Drag(DropPoint(), DropPoint() + Vector2{-200, 200});
    const Vector2 moved = ScreenCentre(*image);
    TwoFingers(moved, {100, 150}, {0, 0});
    TwoFingers(moved, {150, 150}, {0, 20});
    ASSERT_NEAR(image->transform().localScale().x, 1.875f, 1e-3f);

    DoubleTap(moved);
    EXPECT_NEAR(image->transform().localScale().x, 1.25f, 1e-5f);
    EXPECT_LT(Quaternion::Angle(image->transform().rotation(),
                                Quaternion::AngleAxis(10, Vector3::Forward())),
              0.01f);
    EXPECT_LT(Distance(ScreenCentre(*image), moved), 0.5f);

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
    StickerPinchScale* sticker = AddSticker(std::string(app::kPlaySticker), photo);
    auto& host = ui.harness.engine().GetService<engine::GestureService>().host();
    ASSERT_EQ(host.GestureCount(), 5u);

    sticker->OnHiddenItem();
    EXPECT_EQ(host.GestureCount(), 1u);
    const Vector2 at = DropPoint();
    Drag(at, at + Vector2{200, 0});
    TwoFingers(at, {100, 200}, {0, 30});
    EXPECT_LT(Distance(ScreenCentre(sticker->gameObject()), at), 1e-3f);
    EXPECT_NEAR(sticker->transform().localScale().x, 1.0f, 1e-6f);
    EXPECT_LT(Quaternion::Angle(sticker->transform().rotation(), Quaternion::Identity()), 1e-3f);

    activity->hiddenTaps.clear();
    Tap(at);
    EXPECT_EQ(activity->hiddenTaps.size(), 1u);
}

TEST_F(StickerPinchScaleTest, EachEnablingRegistersNewRecognizersAndDropsTheStickerAgain) {
    auto& host = ui.harness.engine().GetService<engine::GestureService>().host();
    for (bool doubleTap : {false, true}) {
        StickerPinchScale* sticker = AddSticker("sticker", layer, {.doubleTapToReset = doubleTap});
        EXPECT_EQ(sticker->DoubleTapGesture != nullptr, doubleTap);
        EXPECT_EQ(host.GestureCount(), doubleTap ? 5u : 4u);
        const Vector2 drop = DropPoint();
        Drag(drop, drop + Vector2{250, 0});
        const Vector2 moved = ScreenCentre(sticker->gameObject());

        sticker->SetEnabled(false);
        EXPECT_EQ(host.GestureCount(), 0u);
        Drag(moved, moved + Vector2{0, 250});
        EXPECT_LT(Distance(ScreenCentre(sticker->gameObject()), moved), 1e-3f);

        const std::shared_ptr<engine::PanGestureRecognizer> oldPan = sticker->PanGesture;
        sticker->SetEnabled(true);
        EXPECT_NE(sticker->PanGesture, oldPan);
        EXPECT_LT(Distance(ScreenCentre(sticker->gameObject()), drop), 1e-3f);
        ui.harness.engine().DestroyImmediate(&sticker->gameObject());
    }
}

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

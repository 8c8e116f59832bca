/*
 * Drives stickers with simulated fingers and checks where a pan takes them, which of two
 * overlapping ones it picks and when letting go deletes one. Adding a sticker enables it and puts
 * it at the initial drop point, so touches start there or at the sticker's measured screen centre.
 * Positions are compared in screen coordinates after the harness has processed the touches. Loops
 * inside a test reuse one scene and therefore remove their stickers before the next pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/stickers/StickerGestureScene.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using sticker_test::Distance;
using sticker_test::Settings;
using sticker_test::StickerPinchScale;

namespace {

using StickerPanTest = sticker_test::StickerGestureTest;

// AddSticker sets no position, so these world coordinates come from the component's own enabling.
// Other tests rely on this when they touch DropPoint without moving the sticker there first.
TEST_F(StickerPanTest, AddingTheComponentShowsTheStickerAtTheInitialDrop) {
    StickerPinchScale* sticker = AddSticker("sticker", layer);

    const Vector3 at = sticker->transform().position();
    EXPECT_NEAR(at.x, 0.1f, 1e-4f);
    EXPECT_NEAR(at.y, 0.6f, 1e-4f);
    EXPECT_NEAR(at.z, 90.0f, 1e-3f);
}

TEST_F(StickerPanTest, PanKeepsTheOffsetToTheFingerThatItStartedWith) {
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
        // The sticker reaches 100 from its centre on each side, so a grab at {70, -60} is
        // off-centre but still on it.
        const Vector2 from = ScreenCentre(sticker->gameObject()) + c.grab;

        const Vector2 start = ScreenCentre(sticker->gameObject());
        ui.Press(0, from);
        std::vector<Vector2> offsets;  // finger minus sticker centre, once the sticker moves
        constexpr int kSteps = 30;
        for (int step = 1; step <= kSteps; ++step) {
            const Vector2 finger = from + c.move * (static_cast<float>(step) / kSteps);
            ui.MoveTo(0, finger);
            const Vector2 centre = ScreenCentre(sticker->gameObject());
            // Steps before the pan begins are skipped, because the finger then moves away from a
            // resting sticker and the offset grows. After the first recorded offset every step
            // counts, even one in which the sticker stood still.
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
        // The allowance is three steps of finger travel. For the move {300, -200}, about 361 long,
        // one step is about 12 and the sticker may lag by about 36.
        EXPECT_LT(Distance(from + c.move - end, c.grab), 3.0f * Distance({}, c.move) / kSteps)
            << c.name;
        ui.harness.engine().DestroyImmediate(&sticker->gameObject());
    }
}

TEST_F(StickerPanTest, ASecondFingerLandingOrLiftingDoesNotMoveTheSticker) {
    StickerPinchScale* sticker = AddSticker("sticker", layer);
    const Vector2 start = ScreenCentre(sticker->gameObject());
    ui.Press(0, start);
    // These small moves get the pan going before the second finger lands. Were it to begin later,
    // part of the 100 px measured next would be lost and the 0.1 tolerance would fail.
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
        // Both touches are queued before one step, so the fingers move in the same frame and their
        // centre advances by the full 10 px.
        ui.input->PushTouch(0, engine::TouchPhase::Moved, finger);
        ui.input->PushTouch(1, engine::TouchPhase::Moved, second);
        ui.harness.Step();
    }
    const Vector2 withTwo = ScreenCentre(sticker->gameObject());
    // Lifting the second finger moves the centre of the touches back by 30 px. The following ten
    // moves of 10 px downwards must still add up to 100 without that jump.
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

TEST_F(StickerPanTest, OnOverlappingStickersOnlyTheFrontOneMoves) {
    for (bool bringToFront : {true, false}) {
        // Both stickers land on the same drop point, and the one added last is the later sibling
        // and so lies in front.
        StickerPinchScale* back = AddSticker("back", layer, {.bringToFront = bringToFront});
        StickerPinchScale* front = AddSticker("front", layer, {.bringToFront = bringToFront});
        const Vector2 drop = DropPoint();

        Drag(drop, drop + Vector2{0, 300});
        EXPECT_GT(Distance(ScreenCentre(front->gameObject()), drop), 250.0f) << bringToFront;
        EXPECT_LT(Distance(ScreenCentre(back->gameObject()), drop), 1e-3f) << bringToFront;

        // Alone at the drop point now, the back one moves, and comes to the front if asked.
        Drag(drop, drop + Vector2{0, -300});
        EXPECT_GT(Distance(ScreenCentre(back->gameObject()), drop), 250.0f) << bringToFront;
        // The back sticker starts as child 0 of two. Being brought to the front makes it child 1;
        // otherwise its index stays.
        EXPECT_EQ(back->transform().GetSiblingIndex(), bringToFront ? 1 : 0) << bringToFront;
        ui.harness.engine().DestroyImmediate(&back->gameObject());
        ui.harness.engine().DestroyImmediate(&front->gameObject());
    }
}

TEST_F(StickerPanTest, ReleasingOverTheTrashDeletesTheStickerOnce) {
    struct Case {
        std::string name;
        Vector2 releaseFromTrash;
        int stickersBefore;  // in the layer under the dragged one
        bool deleted;
    };
    // The trash can is 200 x 200, so {90, 90} is 10 inside its corner and {300, 0} is well
    // outside. In the edge case the dragged sticker is the layer's second child, index 1, which is
    // still below the trash can's index 2 under the canvas.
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
        // A handle is used because the sticker may be gone by the time of the checks, when the
        // plain pointer could no longer be followed.
        engine::Handle<GameObject> handle(&sticker->gameObject());
        bool aliveAtMessage = false;
        // Records whether the object still exists when the activity is told. Without a deletion
        // the callback does not run and the flag stays false, so it can be compared with c.deleted
        // in all cases.
        activity->onStickerDelete = [&] { aliveAtMessage = static_cast<bool>(handle); };
        activity->deletes = 0;

        const Vector2 from = ScreenCentre(*handle);
        const Vector2 to = TrashCentre() + c.releaseFromTrash;
        // The drag is spelled out by hand because the trash can has to be checked while the finger
        // is still down, and again right after the release.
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
        // Immediate destruction takes the child out of the layer at once, which is what lets this
        // loop end. It also clears the extra stickers, so sibling indices start from 0 in the next
        // case.
        while (layer->transform().childCount() > 0)
            ui.harness.engine().DestroyImmediate(&layer->transform().GetChild(0)->gameObject());
    }
}

TEST_F(StickerPanTest, WithoutATrashCanAPanNeverDeletes) {
    // The tagged trash can is still in the scene, but the component gets no reference to it. The
    // pan then ends on top of that spot without showing the can or deleting anything.
    StickerPinchScale* sticker = AddSticker("sticker", layer, {.withTrash = false});
    engine::Handle<GameObject> handle(&sticker->gameObject());

    Drag(ScreenCentre(*handle), TrashCentre(), 80);

    EXPECT_FALSE(handle.IsNull());
    EXPECT_EQ(activity->deletes, 0);
    EXPECT_FALSE(trashcan->activeSelf());
    EXPECT_LT(Distance(ScreenCentre(*handle), TrashCentre()), 30.0f);
}

}  // namespace

/*
 * Sends simulated touches to an opened activity and reads the result from the local scale of its
 * photo object. The fixture opens a world with a 4000 by 3000 photo, and its helpers press, move
 * and lift fingers while stepping the engine frame by frame. Each test gets a fresh fixture, so
 * zoom carries over only within a test. The last test builds its own world, because it must change
 * the idle time before the activity opens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/photo/PinchScaleImage.h"
#include "app/shell/InactivityDetection.h"
#include "engine/gestures/GestureService.h"
#include "engine/ui/BoxCollider2D.h"
#include "tests/app/activity/ActivityWorld.h"

namespace {

using activity_test::ActivityWorld;
using engine::Vector2;

// The photo zoom that the activity puts on its preview, driven by two real fingers.
class ActivityZoom : public ::testing::Test {
  protected:
    static constexpr int kSteps = 40;

    ActivityZoom() { w.Open({4000, 3000}); }

    // Two fingers on a horizontal line through centre, their distance going from the first
    // to the second value (pixels), then lifted; slow enough that no finger taps.
    void Pinch(Vector2 centre, float from, float to) {
        auto finger = [&](int id, float distance) {
            return centre + Vector2{(id == 0 ? -0.5f : 0.5f) * distance, 0.0f};
        };
        w.Press(0, finger(0, from));
        w.Press(1, finger(1, from));
        for (int step = 1; step <= kSteps; ++step) {
            // At the last step the fraction is 40 / 40, so d equals the end distance and the
            // fingers lift exactly where they last moved. From 200 to 900 each step widens the gap
            // by 17.5 pixels.
            const float d = from + (to - from) * static_cast<float>(step) / kSteps;
            w.input().PushTouch(0, engine::TouchPhase::Moved, finger(0, d));
            w.input().PushTouch(1, engine::TouchPhase::Moved, finger(1, d));
            w.harness.Step();
        }
        w.Release(1, finger(1, to));
        w.Release(0, finger(0, to));
        w.harness.Step(30);
    }
    void DoubleTap(Vector2 at) {
        for (int i = 0; i < 2; ++i) {
            w.Press(0, at);
            w.Release(0, at);
        }
        w.harness.Step(30);
    }
    float Scale() { return w.c().imgObject->transform().localScale().x; }
    Vector2 PhotoCentre() { return w.CentreOf("userImage"); }

    ActivityWorld w;
};

TEST_F(ActivityZoom, PinchStopsAtTheLimitsTheActivityGives) {
    struct Case {
        float from, to, expected;
    };
    // The raw ratios are 900 / 200 = 4.5, cut to 2; 100 / 800 = 0.125, raised to 0.5; and 300 /
    // 200 = 1.5, which lies within the limits and stays.
    for (const Case& c : {Case{200, 900, 2.0f}, Case{800, 100, 0.5f}, Case{200, 300, 1.5f}}) {
        // A pinch works on the scale it finds, so without this reset the last case would start
        // from 0.5 and not reach 1.5.
        w.c().imgObject->transform().SetLocalScale({1, 1, 1});
        Pinch(PhotoCentre(), c.from, c.to);
        EXPECT_NEAR(Scale(), c.expected, 1e-3f) << c.from << " to " << c.to;
    }
}

// The first double tap takes 1.5 back to 1. After the second pinch there is no saved zoom left, so
// the same double tap leaves 1.5 in place.
TEST_F(ActivityZoom, DoubleTapPutsBackTheOpeningZoomOnce) {
    Pinch(PhotoCentre(), 200, 300);
    ASSERT_NEAR(Scale(), 1.5f, 1e-3f);
    DoubleTap(PhotoCentre());
    EXPECT_NEAR(Scale(), 1.0f, 1e-3f);
    Pinch(PhotoCentre(), 200, 300);
    DoubleTap(PhotoCentre());
    EXPECT_NEAR(Scale(), 1.5f, 1e-3f) << "the saved zoom was used up";
}

TEST_F(ActivityZoom, APinchBeginningOverATouchShapeLeavesThePhotoAlone) {
    engine::GameObject* shape =
        engine::GameObject::Create("shapeOverPhoto", &w.c().contentContainer->transform());
    shape->AddComponent<engine::RectTransform>()->SetSizeDelta({500, 500});
    shape->AddComponent<engine::BoxCollider2D>()->size = {500, 500};
    w.harness.Step();
    Pinch(w.CentreOf("shapeOverPhoto"), 200, 300);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ActivityZoom, ASingleTapOnThePhotoReachesTheActivityQuietly) {
    w.Press(0, PhotoCentre());
    w.Release(0, PhotoCentre());
    w.harness.Step(30);
    EXPECT_FALSE(w.harness.log().Contains(engine::LogLevel::Error, "HiddenItemTapped"));
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Info, "result: "));
}

TEST_F(ActivityZoom, AfterContinueTheRecognizersAreGone) {
    auto* zoom = w.c().imgObject->GetComponent<app::PinchScaleImage>();
    ASSERT_NE(zoom, nullptr);
    // Holding a copy of the shared pointer keeps the recognizer alive after the activity has gone.
    // A count of one at the end then means that this copy is the last owner.
    const auto scale = zoom->ScaleGesture;
    w.c().GoToActivity();
    w.harness.Step();
    Pinch(PhotoCentre(), 200, 300);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(scale.use_count(), 1) << "the gesture service let go of it";
}

TEST(ActivitySubscriptions, TheIdleTimerAndAudioCutOffLastWhileTheModuleIsEnabled) {
    ActivityWorld w;
    // A value other than 15 is set first, so the 15 read after opening must come from the
    // activity.
    app::InactivityDetection::Instance().inactivityDuration = 3.0f;
    w.Open();
    EXPECT_FLOAT_EQ(app::InactivityDetection::Instance().inactivityDuration, 15.0f);
    w.c().GoToLanding();
    ASSERT_TRUE(w.Settle());
    ASSERT_TRUE(w.Loaded("Landing"));
    app::AudioController::PlayResource("VO/app1_talkactivity");
    app::AudioController::PlayResource("VO/app1_save_alt");
    w.harness.Step();
    EXPECT_EQ(w.Playing().size(), 2u) << "clips overlap again once the activity is gone";
    EXPECT_FLOAT_EQ(app::InactivityDetection::Instance().inactivityDuration, 15.0f)
        << "not restored";
}

}  // namespace

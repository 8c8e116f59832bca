/*
 * Checks a countdown that raises a signal when its deadline passes without a press. Game time
 * moves only as the harness steps frames, so deadlines are reached by stepping to a chosen time.
 * The fixture spends the detector's first frame before a test starts the timer, because that frame
 * disarms it; the last two tests set up their own world to look at that frame and at a detector
 * without listeners.
 */
#include <gtest/gtest.h>

#include "app/shell/InactivityDetection.h"
#include "engine/input/Input.h"
#include "tests/support/EngineHarness.h"

using app::InactivityDetection;

namespace {

class InactivityDetectionTest : public ::testing::Test {
  protected:
    InactivityDetectionTest() {
        h.CreateObject("scene");
        detector = &InactivityDetection::Instance();
        h.Step();  // its first frame disarms it
        connection = detector->inactivityDetected.Subscribe([this] { ++raised; });
    }
    // Steps frames until game time reaches t.
    void RunUntil(double t) {
        // The small margin absorbs rounding in the summed frame times, which could otherwise cost
        // one more frame. The loop may still end up to a frame past t, so tests look a little
        // before and a little after a deadline.
        while (h.engine().time().time < t - 1e-9)
            h.Step();
    }
    // A new touch that begins in the next frame.
    void Press() {
        auto& input = h.engine().GetService<engine::Input>();
        // Both phases are queued before the next step, so no touch stays down into later frames.
        input.PushTouch(0, engine::TouchPhase::Began, {10, 10});
        input.PushTouch(0, engine::TouchPhase::Ended, {10, 10});
    }
    double Now() { return h.engine().time().time; }

    testing_support::EngineHarness h;
    InactivityDetection* detector = nullptr;
    int raised = 0;
    // Declared after the harness and so destroyed before it, which ends the subscription while the
    // engine still exists.
    engine::ScopedConnection connection;
};

TEST_F(InactivityDetectionTest, RaisesOnceWhenTheDeadlinePassesAndDisarms) {
    detector->inactivityDuration = 1.0f;
    const double start = Now();
    detector->StartTimer();
    RunUntil(start + 0.95);
    EXPECT_EQ(raised, 0);
    RunUntil(start + 1.02);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(detector->Running());
    RunUntil(start + 3.0);
    EXPECT_EQ(raised, 1);
}

TEST_F(InactivityDetectionTest, PressPushesTheDeadlineBack) {
    detector->inactivityDuration = 1.0f;
    const double start = Now();
    detector->StartTimer();
    RunUntil(start + 0.5);
    Press();
    h.Step();
    const double pressedAt = Now();
    EXPECT_FLOAT_EQ(detector->TargetTime(), static_cast<float>(pressedAt) + 1.0f);
    RunUntil(pressedAt + 0.95);
    EXPECT_EQ(raised, 0);
    RunUntil(pressedAt + 1.02);
    EXPECT_EQ(raised, 1);
}

TEST_F(InactivityDetectionTest, PressInTheFrameOfTheDeadlineWins) {
    detector->inactivityDuration = 0.5f;
    detector->StartTimer();
    // Stops while the deadline is still ahead but no more than one frame away, so that the next
    // step reaches it.
    while (Now() + testing_support::EngineHarness::kFrame < detector->TargetTime())
        h.Step();
    const float deadline = detector->TargetTime();
    Press();
    h.Step();  // the deadline is reached in this frame, together with the press
    ASSERT_GE(static_cast<float>(Now()), deadline);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(detector->Running());
}

TEST_F(InactivityDetectionTest, RestartMeasuresTheFullDurationAgain) {
    detector->inactivityDuration = 1.0f;
    detector->StartTimer();
    // Uses up 0.8 of the 1.0 second. If the restart kept the remainder, the signal would come 0.2
    // seconds later, well before the check at 0.95.
    RunUntil(Now() + 0.8);
    detector->StopTimer();
    RunUntil(Now() + 0.5);
    EXPECT_EQ(raised, 0) << "a stopped timer raises nothing";
    const double restart = Now();
    detector->StartTimer();
    RunUntil(restart + 0.95);
    EXPECT_EQ(raised, 0);
    RunUntil(restart + 1.02);
    EXPECT_EQ(raised, 1);
}

TEST_F(InactivityDetectionTest, ZeroDurationRaisesOnTheNextFrame) {
    detector->inactivityDuration = 0.0f;
    detector->StartTimer();
    h.Step();
    EXPECT_EQ(raised, 1);
}

TEST_F(InactivityDetectionTest, ListenerMayStartTheTimerAgain) {
    detector->inactivityDuration = 0.5f;
    // Starts the timer from inside the signal. The detector has to disarm before it raises, or it
    // would undo this restart and Running() would be false below.
    engine::ScopedConnection again = detector->inactivityDetected.Subscribe([this] {
        detector->inactivityDuration = 1.0f;
        detector->StartTimer();
    });
    detector->StartTimer();
    RunUntil(Now() + 0.52);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(detector->Running());
    RunUntil(Now() + 1.0);
    EXPECT_EQ(raised, 2);
}

TEST(InactivityDetectionFirstUseTest, TimerStartedInTheFrameOfCreationIsDisarmed) {
    testing_support::EngineHarness h;
    h.CreateObject("scene");
    InactivityDetection& detector = InactivityDetection::Instance();
    detector.inactivityDuration = 0.0f;
    int raised = 0;
    engine::ScopedConnection c = detector.inactivityDetected.Subscribe([&] { ++raised; });
    detector.StartTimer();
    // With a duration of zero the deadline is due at once, so a timer still armed after this step
    // would raise in the next one.
    h.Step();
    EXPECT_FALSE(detector.Running());
    h.Step();
    EXPECT_EQ(raised, 0);
}

TEST(InactivityDetectionFirstUseTest, WithoutListenersTheDeadlineOnlyDisarms) {
    testing_support::EngineHarness h;
    h.CreateObject("scene");
    InactivityDetection& detector = InactivityDetection::Instance();
    h.Step();
    detector.inactivityDuration = 0.1f;
    detector.StartTimer();
    h.RunFor(0.2);
    EXPECT_FALSE(detector.Running());
}

}  // namespace

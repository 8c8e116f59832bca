/*
 * Moves two fingers around a fixed centre and checks that pinch and twist recognizers report the
 * change in distance and angle. The callbacks gather the small changes of the single updates,
 * scale by multiplying and rotation by adding, and the totals are compared with the whole
 * movement. A last test covers one finger alone and the lift of one finger of a pair.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/gestures/PinchGestureRecognizer.h"
#include "engine/gestures/TwistGestureRecognizer.h"
#include "tests/engine/gestures/TouchTrace.h"

using namespace engine;
using gesture_test::TouchTrace;

namespace {

const Vector2 kCentre{540, 960};

// Two fingers on either side of the centre; over the trace the distance between them goes
// from startDistance to endDistance while the line between them turns by degrees.
TouchTrace TwoFingerTrace(float startDistance, float endDistance, float degrees) {
    // Finger 0 sits at the centre minus the offset and finger 1 at the centre plus it, so the
    // midpoint never moves. For 200 to 400 with 90 degrees, t = 0.5 gives a distance of 300, half
    // of it 150, at 45 degrees.
    auto at = [=](int finger, float t) {
        const float half = (startDistance + (endDistance - startDistance) * t) / 2.0f;
        const float angle = degrees * t * kDeg2Rad;
        const Vector2 offset{half * std::cos(angle), half * std::sin(angle)};
        return finger == 0 ? kCentre - offset : kCentre + offset;
    };
    TouchTrace trace;
    // Both fingers land at their t = 0 places, so the first moving frame already belongs to the
    // change that is measured.
    trace.Down(0, at(0, 0)).Down(1, at(1, 0)).MoveAll(30, at).Up(1).Up(0);
    return trace;
}

TEST(TwoFingerGestureTest, PinchMultipliesAndTwistAddsUpToTheFingersChange) {
    struct Case {
        std::string name;
        float startDistance, endDistance, degrees;
        float expectedScale, expectedDegrees;
        bool pinchExpected, twistExpected;
    };
    const Case cases[] = {
        {"spread", 200, 400, 0, 2.0f, 0.0f, true, false},
        {"squeeze", 300, 150, 0, 0.5f, 0.0f, true, false},
        {"turn counter-clockwise", 200, 200, 90, 1.0f, 90.0f, false, true},
        {"turn clockwise", 200, 200, -90, 1.0f, -90.0f, false, true},
        {"spread while turning", 200, 400, 45, 2.0f, 45.0f, true, true},
    };
    for (const Case& c : cases) {
        GestureHost host;
        auto pinch = std::make_shared<PinchGestureRecognizer>();
        auto twist = std::make_shared<TwistGestureRecognizer>();
        // Both recognizers watch the same two fingers, and the row that spreads while turning
        // expects both to begin.
        pinch->AllowSimultaneousExecution(twist);
        float scale = 1.0f;
        float degrees = 0.0f;
        bool pinchBegan = false;
        bool twistBegan = false;
        // The lambda captures the shared pointer by reference; a copy stored in the recognizer's
        // own callback would keep it alive forever.
        pinch->stateUpdated = [&](GestureRecognizer& g) {
            pinchBegan |= g.State() == GestureState::Began;
            if (g.State() == GestureState::Executing)
                scale *= pinch->ScaleMultiplier();
        };
        twist->stateUpdated = [&](GestureRecognizer& g) {
            twistBegan |= g.State() == GestureState::Began;
            if (g.State() == GestureState::Executing)
                degrees += twist->RotationDegrees();
        };
        host.AddGesture(pinch);
        host.AddGesture(twist);

        TwoFingerTrace(c.startDistance, c.endDistance, c.degrees).Play(host);

        // The product of 30 small steps only comes close to the ratio 400 / 200 = 2, hence a
        // tolerance.
        EXPECT_NEAR(scale, c.expectedScale, 1e-3f) << c.name;
        EXPECT_NEAR(degrees, c.expectedDegrees, 1e-2f) << c.name;
        EXPECT_EQ(pinchBegan, c.pinchExpected) << c.name;
        EXPECT_EQ(twistBegan, c.twistExpected) << c.name;
    }
}

TEST(TwoFingerGestureTest, OneFingerNeverPinchesAndLiftingOneOfTwoEnds) {
    GestureHost host;
    auto pinch = std::make_shared<PinchGestureRecognizer>();
    std::vector<GestureState> states;
    std::vector<int> touchesAtReport;
    pinch->stateUpdated = [&](GestureRecognizer& g) {
        // States are stored once per run, but touch counts are stored for every report, so the two
        // lists differ in length.
        if (states.empty() || states.back() != g.State())
            states.push_back(g.State());
        touchesAtReport.push_back(g.TouchCount());
    };
    host.AddGesture(pinch);

    TouchTrace one;
    one.Down(0, kCentre).Move(0, {900, 960}, 20).Up(0);
    // The end time is handed to the second trace, so that the host's clock goes on instead of
    // jumping back to zero.
    const float end = one.Play(host);
    EXPECT_TRUE(states.empty());

    // Finger 1 lifts first; finger 0 goes on moving alone, which must not pinch again.
    TouchTrace two;
    two.Down(0, {440, 960}).Down(1, {640, 960}).Move(1, {840, 960}, 10).Up(1);
    two.Move(0, {100, 960}, 10).Up(0);
    two.Play(host, end);
    const std::vector<GestureState> expected{GestureState::Began, GestureState::Executing,
                                             GestureState::Ended, GestureState::Possible};
    EXPECT_EQ(states, expected);
    ASSERT_GE(touchesAtReport.size(), 2u);
    // The last report is Possible, so the one before it is Ended. The size check above keeps this
    // index in range.
    EXPECT_EQ(touchesAtReport[touchesAtReport.size() - 2], 1);  // at Ended finger 0 is down
    EXPECT_FLOAT_EQ(pinch->ScaleMultiplier(), 1.0f);
}

}  // namespace

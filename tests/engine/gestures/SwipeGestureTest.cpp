/*
 * Plays single-finger strokes into a GestureHost and checks whether a swipe is recognised and
 * which direction it reports. Each row of the table gets its own host, recognizer and trace, so no
 * state carries over from one stroke to the next. A second test fixes the text for each direction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gestures/SwipeGestureRecognizer.h"
#include "tests/engine/gestures/TouchTrace.h"

using namespace engine;
using gesture_test::StateRecord;
using gesture_test::TouchTrace;

namespace {

using S = GestureState;
using D = SwipeDirection;

const Vector2 kStart{540, 960};

TEST(SwipeGestureTest, EndsOnlyForQuickLongStrokesInAnAcceptedDirection) {
    struct Case {
        std::string name;
        Vector2 stroke;
        int frames;
        D accepted;
        bool recognised;
        // A stroke that is refused leaves this at Any, even if it clearly went one way.
        D direction;  // EndDirection afterwards
    };
    const Case cases[] = {
        {"left", {-300, 20}, 10, D::Any, true, D::Left},
        {"right", {300, -40}, 10, D::Any, true, D::Right},
        {"up (screen y points up)", {30, 300}, 10, D::Any, true, D::Up},
        {"down", {-30, -300}, 10, D::Any, true, D::Down},
        {"left accepted alone", {-300, 0}, 10, D::Left, true, D::Left},
        {"right when only left is accepted", {300, 0}, 10, D::Left, false, D::Any},
        {"horizontal set takes right", {300, 0}, 10, D::Left | D::Right, true, D::Right},
        {"horizontal set refuses up", {0, 300}, 10, D::Left | D::Right, false, D::Any},
        {"too short", {-50, 0}, 10, D::Any, false, D::Any},
        {"too slow", {-300, 0}, 60, D::Any, false, D::Any},
    };
    for (const Case& c : cases) {
        GestureHost host;
        auto swipe = std::make_shared<SwipeGestureRecognizer>();
        swipe->direction = c.accepted;
        StateRecord record;
        record.Attach(*swipe);
        host.AddGesture(swipe);
        TouchTrace trace;
        // Ten frames take a 300 unit stroke across in about 0.17 s, 30 units a frame. The slow row
        // spreads the same length over 60 frames, 5 units a frame, and must fail.
        trace.Down(0, kStart).Move(0, kStart + c.stroke, c.frames).Up(0).Hold(1);
        trace.Play(host);
        // The states are compared without collapsing, so a swipe may not report Began or Executing
        // on the way.
        const std::vector<S> expected = c.recognised ? std::vector<S>{S::Ended, S::Possible}
                                                     : std::vector<S>{S::Failed, S::Possible};
        EXPECT_EQ(record.states, expected) << c.name;
        EXPECT_EQ(swipe->EndDirection(), c.direction) << c.name;
    }
}

TEST(SwipeGestureTest, DirectionNamesAreTheWordsThatGoToTheLog) {
    EXPECT_EQ(SwipeDirectionName(D::Left), "Left");
    EXPECT_EQ(SwipeDirectionName(D::Right), "Right");
    EXPECT_EQ(SwipeDirectionName(D::Up), "Up");
    EXPECT_EQ(SwipeDirectionName(D::Down), "Down");
    EXPECT_EQ(SwipeDirectionName(D::Any), "Any");
    // A set of several directions has no word of its own, unlike Any.
    EXPECT_EQ(SwipeDirectionName(D::Left | D::Right), "Mixed");
}

}  // namespace

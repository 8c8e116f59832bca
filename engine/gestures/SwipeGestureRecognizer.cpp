/*
 * Waits for the first tracked finger to lift, then accepts or fails the stroke by its length and
 * main axis. Nothing is reported while the finger is still moving.
 */
#include "engine/gestures/SwipeGestureRecognizer.h"

#include <cmath>

namespace engine {

std::string_view SwipeDirectionName(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Left:
            return "Left";
        case SwipeDirection::Right:
            return "Right";
        case SwipeDirection::Down:
            return "Down";
        case SwipeDirection::Up:
            return "Up";
        case SwipeDirection::Any:
            return "Any";
    }
    return "Mixed";
}

void SwipeGestureRecognizer::Recognize(float time) {
    if (Tracked().empty())
        return;
    const TrackedTouch& stroke = Tracked().front();
    // Tested before the lift, so a slow stroke fails while the finger is still down.
    if (time - stroke.beganAt > maximumDuration || stroke.touch.phase == TouchPhase::Canceled) {
        Fail();
        return;
    }
    if (!IsEnding(stroke.touch))
        return;
    const Vector2 travel = stroke.touch.position - stroke.startPosition;
    // With the default settings a travel of (120, -50) is Right, as 120 >= 50, and passes with a
    // length of 130.
    const SwipeDirection travelled = DirectionOf(travel);
    if (travel.Magnitude() < minimumDistance || !HasDirection(direction, travelled)) {
        Fail();
        return;
    }
    // A blocked swipe leaves the direction of the last recognised one in place.
    if (TryRecognize())
        endDirection_ = travelled;
}

SwipeDirection SwipeGestureRecognizer::DirectionOf(Vector2 stroke) {
    // Screen y points up.
    if (std::fabs(stroke.x) >= std::fabs(stroke.y)) {
        // Equal axes count as horizontal, so (80, 80) is Right.
        return stroke.x < 0.0f ? SwipeDirection::Left : SwipeDirection::Right;
    }
    return stroke.y < 0.0f ? SwipeDirection::Down : SwipeDirection::Up;
}

}  // namespace engine

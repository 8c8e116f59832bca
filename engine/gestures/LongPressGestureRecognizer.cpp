/*
 * Judges a press by its first tracked touch, testing movement and lift before time, so a lift on
 * the frame that completes the duration still fails.
 */
#include "engine/gestures/LongPressGestureRecognizer.h"

namespace engine {

void LongPressGestureRecognizer::Recognize(float time) {
    if (State() != GestureState::Possible) {
        if (TouchCount() == 0) {
            End();
        } else {
            Execute();
        }
        return;
    }
    if (Tracked().empty())
        return;
    const TrackedTouch& press = Tracked().front();
    const bool moved =
        Vector2::Distance(press.touch.position, press.startPosition) > allowableMovement;
    if (moved || IsEnding(press.touch)) {
        Fail();
        return;
    }
    // If another gesture blocks it, the held press tries again at the next update.
    if (time - press.beganAt >= minimumPressDuration)
        TryBegin();
}

}  // namespace engine

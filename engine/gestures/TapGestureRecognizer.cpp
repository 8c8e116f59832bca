/*
 * Counts taps over successive touches while the state stays Possible, and fails the whole series
 * when one tap is too long, too far away or too late.
 */
#include "engine/gestures/TapGestureRecognizer.h"

namespace engine {

void TapGestureRecognizer::Recognize(float time) {
    if (Tracked().empty()) {
        // Runs with no finger down, so an unfinished series expires without waiting for another
        // touch.
        if (tapsDone_ > 0 && time - lastLiftAt_ > maximumTimeBetweenTaps)
            Fail();
        return;
    }
    const TrackedTouch& tap = Tracked().front();
    if (tap.touch.phase == TouchPhase::Began) {
        if (StartsTooLateOrFar(tap, time)) {
            Fail();
            return;
        }
        if (tapsDone_ == 0)
            firstTapAt_ = tap.startPosition;
    }
    // Measured from the first tap of the series, so small shifts between taps cannot add up.
    const bool moved = Vector2::Distance(tap.touch.position, firstTapAt_) > maximumMovement;
    const bool held = time - tap.beganAt > maximumTapDuration;
    if (moved || held || tap.touch.phase == TouchPhase::Canceled) {
        Fail();
        return;
    }
    if (!IsEnding(tap.touch))
        return;
    ++tapsDone_;
    lastLiftAt_ = time;
    if (tapsDone_ >= numberOfTapsRequired)
        TryRecognize();
}

// firstTapAt_ needs no reset, because a count of 0 makes the next touch overwrite it.
void TapGestureRecognizer::ClearRecognition() {
    tapsDone_ = 0;
    lastLiftAt_ = 0.0f;
}

bool TapGestureRecognizer::StartsTooLateOrFar(const TrackedTouch& tap, float time) const {
    if (tapsDone_ == 0)
        return false;
    return time - lastLiftAt_ > maximumTimeBetweenTaps ||
           Vector2::Distance(tap.startPosition, firstTapAt_) > maximumMovement;
}

}  // namespace engine

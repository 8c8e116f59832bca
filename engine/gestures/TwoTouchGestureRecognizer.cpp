/*
 * Tracks the span between two touches from the moment both are down. While the state is Possible,
 * previousSpan_ stays at the starting span; afterwards it moves on with each measured update.
 */
#include "engine/gestures/TwoTouchGestureRecognizer.h"

namespace engine {

void TwoTouchGestureRecognizer::Recognize(float) {
    Vector2 span;
    const bool twoDown = CurrentSpan(span);
    if (State() == GestureState::Possible) {
        if (!twoDown) {
            // Forgets the start, so a finger landing again sets a new one.
            hasStart_ = false;
        } else if (!hasStart_) {
            previousSpan_ = span;
            hasStart_ = true;
        } else if (PassesThreshold(previousSpan_, span)) {
            TryBegin();
        }
        return;
    }
    if (!twoDown) {
        ClearMeasure();
        End();
        return;
    }
    Measure(previousSpan_, span);
    previousSpan_ = span;
    Execute();
}

void TwoTouchGestureRecognizer::ClearRecognition() {
    hasStart_ = false;
    ClearMeasure();
}

bool TwoTouchGestureRecognizer::CurrentSpan(Vector2& span) const {
    const Vector2* first = nullptr;
    for (const TrackedTouch& t : Tracked()) {
        // A lifting finger no longer counts, so the gesture ends in the update of the lift.
        if (IsEnding(t.touch))
            continue;
        if (first == nullptr) {
            first = &t.touch.position;
        } else {
            span = t.touch.position - *first;
            return true;
        }
    }
    return false;
}

}  // namespace engine

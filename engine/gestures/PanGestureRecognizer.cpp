/*
 * Adds up focus movement while Possible, then executes at each update until too few fingers
 * remain.
 */
#include "engine/gestures/PanGestureRecognizer.h"

namespace engine {

void PanGestureRecognizer::Recognize(float) {
    const int touches = TouchCount();
    touchCountChanged_ = false;
    if (State() == GestureState::Possible) {
        if (touches < minimumNumberOfTouches) {
            moved_ = Vector2::Zero();
            return;
        }
        moved_ += DeltaFocus();
        // The sum is a vector, so 8 pixels right and 8 back left give 0, not 16. A blocked pan
        // keeps its sum and can begin once the other gesture ends.
        if (moved_.Magnitude() >= threshold)
            TryBegin();
        return;
    }
    if (touches < minimumNumberOfTouches) {
        End();
        return;
    }
    touchCountChanged_ = touches != executedTouchCount_;
    executedTouchCount_ = touches;
    Execute();
}

void PanGestureRecognizer::ClearRecognition() {
    moved_ = Vector2::Zero();
    executedTouchCount_ = 0;
    touchCountChanged_ = false;
}

}  // namespace engine

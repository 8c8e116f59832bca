/*
 * Tracks one press: ButtonDown opens it, Move feeds it, and ButtonUp or Cancel closes it. The
 * pivot is set exactly while the second finger is down, which is how Move and EndMirror know
 * whether to report that finger.
 */
#include "platform/sdl/PointerEmulator.h"

namespace platform {

using engine::TouchPhase;
using engine::Vector2;

void PointerEmulator::ButtonDown(Vector2 position, bool mirrorHeld) {
    if (pressed_)
        return;
    pressed_ = true;
    position_ = position;
    mirrorHeld_ = mirrorHeld;
    sink_.touch(kMouseFinger, TouchPhase::Began, position);
    if (mirrorHeld_)
        StartMirror();
}

void PointerEmulator::Move(Vector2 position) {
    position_ = position;
    if (!pressed_) {
        if (sink_.hover)
            sink_.hover(position);
        return;
    }
    sink_.touch(kMouseFinger, TouchPhase::Moved, position);
    if (pivot_)
        sink_.touch(kMirrorFinger, TouchPhase::Moved, Mirrored(position));
}

void PointerEmulator::ButtonUp(Vector2 position) {
    if (!pressed_)
        return;
    // Stored before EndMirror, which lifts the second finger opposite this last position.
    position_ = position;
    sink_.touch(kMouseFinger, TouchPhase::Ended, position);
    EndMirror(TouchPhase::Ended);
    pressed_ = false;
}

void PointerEmulator::MirrorKey(bool held) {
    if (held == mirrorHeld_)
        return;
    mirrorHeld_ = held;
    if (!pressed_)
        return;
    if (held)
        StartMirror();
    else
        EndMirror(TouchPhase::Ended);
}

void PointerEmulator::Cancel() {
    if (!pressed_)
        return;
    sink_.touch(kMouseFinger, TouchPhase::Canceled, position_);
    EndMirror(TouchPhase::Canceled);
    pressed_ = false;
}

Vector2 PointerEmulator::Mirrored(Vector2 position) const {
    // Reflects through the pivot, which must be set: pivot (100, 100) and mouse (130, 90) give
    // (70, 110).
    return {2.0f * pivot_->x - position.x, 2.0f * pivot_->y - position.y};
}

void PointerEmulator::StartMirror() {
    // Both fingers begin on the same point and part as the mouse moves.
    pivot_ = position_;
    sink_.touch(kMirrorFinger, TouchPhase::Began, Mirrored(position_));
}

void PointerEmulator::EndMirror(TouchPhase phase) {
    if (!pivot_)
        return;
    // Reported before the reset, because Mirrored reads the pivot.
    sink_.touch(kMirrorFinger, phase, Mirrored(position_));
    pivot_.reset();
}

}  // namespace platform

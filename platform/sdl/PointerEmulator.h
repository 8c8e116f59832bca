#pragma once

#include <functional>
#include <optional>

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace platform {

// Where raw pointer events go: the engine's Input in the app, a recorder in tests.
struct RawInputSink {
    std::function<void(int fingerId, engine::TouchPhase phase, engine::Vector2 position)> touch;
    std::function<void(engine::Vector2 position)> hover;  // the mouse moving with no button
};

// Turns the mouse into touches: the primary button is one finger (the mouse's touch id), and
// while the mirror key is held a second finger moves opposite the mouse around the point
// where the mirroring started, so a mouse can pinch and twist. Positions are screen pixels.
class PointerEmulator {
  public:
    static constexpr int kMouseFinger = engine::Input::kMouseId;
    static constexpr int kMirrorFinger = -2;

    explicit PointerEmulator(RawInputSink sink) : sink_(std::move(sink)) {}

    void ButtonDown(engine::Vector2 position, bool mirrorHeld);
    void Move(engine::Vector2 position);
    void ButtonUp(engine::Vector2 position);
    // The mirror key went down or up; a press in progress gains or loses its second finger.
    void MirrorKey(bool held);
    // The pointer left the app's control (window lost focus): every finger is cancelled.
    void Cancel();

    bool pressed() const { return pressed_; }
    bool mirroring() const { return pivot_.has_value(); }

  private:
    engine::Vector2 Mirrored(engine::Vector2 position) const;
    void StartMirror();
    void EndMirror(engine::TouchPhase phase);

    RawInputSink sink_;
    bool pressed_ = false;
    bool mirrorHeld_ = false;
    engine::Vector2 position_;
    std::optional<engine::Vector2> pivot_;
};

}  // namespace platform

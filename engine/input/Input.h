#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class Engine;

// Touch and pointer state of the current frame. The platform (or a script runner) pushes raw
// events at any time; in the input step of each frame they become touches with phases. An
// ended or cancelled touch is reported for one frame and then removed. The mouse is the touch
// with kMouseId; its presses are the primary button, and so are presses of the first finger,
// as on a phone.
class Input {
  public:
    static constexpr int kMouseId = -1;

    explicit Input(Engine& engine);

    // A raw event: a finger (or the mouse, kMouseId) going down, moving, lifting or being
    // cancelled at a screen point (pixels, origin lower-left).
    void PushTouch(int fingerId, TouchPhase phase, Vector2 screenPosition);
    // The mouse moving with no button held.
    void PushMousePosition(Vector2 screenPosition);

    // Turns the events pushed since the last call into this frame's state. The engine calls
    // it in its input step.
    void ProcessFrame(float deltaTime);

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The touch at index (0 .. touchCount - 1) in the order the touches began.
    const Touch& GetTouch(int index) const { return touches_.at(index); }
    std::span<const Touch> touches() const { return touches_; }

    Vector2 mousePosition() const { return mousePosition_; }
    // Button 0 is the primary button; other buttons are never pressed.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    // Named buttons: "Fire1" goes down in the frame a new touch or a primary press begins.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

  private:
    struct RawEvent {
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };

    struct TouchState {
        Touch touch;
        float sinceChange = 0.0f;
        bool changed = false;  // began, moved or ended this frame
    };

    void AgeTouches(float deltaTime);
    // False when the event has to wait for the next frame: a touch begins or ends at most
    // once per frame, so a press and release pushed together are seen in two frames.
    bool Apply(const RawEvent& event);
    TouchState* Find(int fingerId);
    void UpdatePrimary();
    void Publish();
    static bool KnownButton(std::string_view name);

    std::vector<RawEvent> pending_;
    std::vector<TouchState> states_;
    std::vector<Touch> touches_;
    Vector2 mousePosition_;
    bool primaryHeld_ = false;
    bool primaryDown_ = false;
    bool primaryUp_ = false;
    bool touchBegan_ = false;
    ScopedConnection stage_;
};

}  // namespace engine

/*
 * Turns raw events queued between frames into touches with phases. Each ProcessFrame() first ages
 * the touches of the last frame, then applies queued events in order, derives the primary button
 * and pointer position, and copies the touches out for readers. states_ is the working list and
 * touches_ the published copy, so touch queries see a result that changes once per frame. Events
 * that cannot be applied yet stay in pending_ for a later frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsFinished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

Input::Input(Engine& engine)
    : stage_(engine.OnStage(FrameStage::Input,
                            [this, &engine] { ProcessFrame(engine.time().unscaledDeltaTime); })) {}

void Input::PushTouch(int fingerId, TouchPhase phase, Vector2 screenPosition) {
    pending_.push_back({fingerId, phase, screenPosition});
}

void Input::PushMousePosition(Vector2 screenPosition) {
    // While the mouse touch exists, its own events set the position in UpdatePrimary().
    if (!Find(kMouseId))
        mousePosition_ = screenPosition;
}

void Input::ProcessFrame(float deltaTime) {
    AgeTouches(deltaTime);
    std::vector<RawEvent> waiting;
    std::vector<int> blocked;  // fingers whose later events must keep their order
    for (const RawEvent& event : pending_) {
        // Once one event of a finger waits, its later ones wait too. Press, release and press
        // pushed together thus show as Began, Ended and Began in three frames.
        if (std::find(blocked.begin(), blocked.end(), event.fingerId) == blocked.end() &&
            Apply(event))
            continue;
        blocked.push_back(event.fingerId);
        waiting.push_back(event);
    }
    pending_ = std::move(waiting);
    UpdatePrimary();
    Publish();
}

void Input::AgeTouches(float deltaTime) {
    // Finished touches were published last frame and go first, so a finger id can begin again in
    // this one.
    std::erase_if(states_, [](const TouchState& s) { return IsFinished(s.touch.phase); });
    for (TouchState& s : states_) {
        // The count restarts after a frame with a change: with 0.02 s frames, the next frame
        // reports 0.02 and the one after 0.04 if nothing happens.
        s.sinceChange = (s.changed ? 0.0f : s.sinceChange) + deltaTime;
        s.changed = false;
        s.touch.phase = TouchPhase::Stationary;
        s.touch.deltaPosition = Vector2::Zero();
        s.touch.deltaTime = s.sinceChange;
    }
    touchBegan_ = false;
}

bool Input::Apply(const RawEvent& event) {
    TouchState* state = Find(event.fingerId);
    if (event.phase == TouchPhase::Began) {
        if (state && state->changed &&
            (state->touch.phase == TouchPhase::Began || IsFinished(state->touch.phase)))
            return false;
        if (!state)
            state = &states_.emplace_back();
        state->touch =
            Touch{event.fingerId, event.position, Vector2::Zero(), TouchPhase::Began, 0.0f, 1};
        state->sinceChange = 0.0f;
        state->changed = true;
        touchBegan_ = true;
        return true;
    }
    if (!state)
        return true;  // a move or release of a touch that never began: nothing to report
    Touch& touch = state->touch;
    if (IsFinished(touch.phase))
        return false;
    const bool finishing = IsFinished(event.phase);
    // The Began phase must be published before the end overwrites it.
    if (finishing && touch.phase == TouchPhase::Began)
        return false;
    const Vector2 delta = event.position - touch.position;
    // Several moves in one frame add up: from x 10 to 13 to 18 gives a delta of 8.
    touch.deltaPosition += delta;
    touch.position = event.position;
    if (finishing) {
        touch.phase = event.phase;
    } else if (touch.phase != TouchPhase::Began && !(delta == Vector2::Zero())) {
        touch.phase = TouchPhase::Moved;
    }
    state->changed = state->changed || finishing || !(delta == Vector2::Zero());
    return true;
}

// The pointer is good until states_ grows or shrinks.
Input::TouchState* Input::Find(int fingerId) {
    auto it = std::find_if(states_.begin(), states_.end(), [fingerId](const TouchState& s) {
        return s.touch.fingerId == fingerId;
    });
    return it == states_.end() ? nullptr : &*it;
}

void Input::UpdatePrimary() {
    const bool wasHeld = primaryHeld_;
    primaryHeld_ = std::any_of(states_.begin(), states_.end(),
                               [](const TouchState& s) { return !IsFinished(s.touch.phase); });
    // A mouse press counts even while a finger already holds the button; a second finger does not.
    primaryDown_ = (!wasHeld && primaryHeld_) ||
                   std::any_of(states_.begin(), states_.end(), [](const TouchState& s) {
                       return s.touch.fingerId == kMouseId && s.touch.phase == TouchPhase::Began;
                   });
    primaryUp_ = wasHeld && !primaryHeld_;
    const TouchState* pointer = Find(kMouseId);
    // Without the mouse, the first touch in the list leads; with no touches the last position
    // stays.
    if (!pointer && !states_.empty())
        pointer = &states_.front();
    if (pointer)
        mousePosition_ = pointer->touch.position;
}

void Input::Publish() {
    touches_.clear();
    for (const TouchState& s : states_)
        touches_.push_back(s.touch);
}

bool Input::GetMouseButton(int button) const {
    return button == 0 && primaryHeld_;
}

bool Input::GetMouseButtonDown(int button) const {
    return button == 0 && primaryDown_;
}

bool Input::GetMouseButtonUp(int button) const {
    return button == 0 && primaryUp_;
}

bool Input::KnownButton(std::string_view name) {
    if (name == "Fire1")
        return true;
    Log::Error("Input button " + std::string(name) + " is not set up");
    return false;
}

bool Input::GetButton(std::string_view name) const {
    return KnownButton(name) && primaryHeld_;
}

bool Input::GetButtonDown(std::string_view name) const {
    // touchBegan_ also catches a second finger, which leaves primaryDown_ false.
    return KnownButton(name) && (touchBegan_ || primaryDown_);
}

bool Input::GetButtonUp(std::string_view name) const {
    return KnownButton(name) && primaryUp_;
}

}  // namespace engine

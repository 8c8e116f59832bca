#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/gestures/GestureState.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// The common part of every recognizer: the touches it tracks, its state, its focus point and
// its permissions to run next to other recognizers. A GestureHost feeds it every frame.
// Settings are plain fields; set them before the recognizer is added to a host.
class GestureRecognizer {
  public:
    using StateUpdated = std::function<void(GestureRecognizer&)>;
    using Region = std::function<bool(Vector2 screenPoint)>;

    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    // Called by the host on every state change and on every executing update.
    StateUpdated stateUpdated;
    // When set, the recognizer only sees touches that begin where this returns true.
    Region region;
    // Touches beyond this many are not tracked.
    int maximumNumberOfTouches = 1;

    GestureState State() const { return state_; }
    // Centre of the tracked touches in screen pixels; it keeps its last value once they end.
    Vector2 FocusPosition() const { return focus_; }
    // Movement of the focus since the previous update; zero when the number of touches changed.
    Vector2 DeltaFocus() const { return deltaFocus_; }
    // Tracked touches that are still down.
    int TouchCount() const;
    // What lay under the focus point when the host last reported this recognizer beginning
    // or ending (a tap or swipe ends when it is recognised), recorded just before the
    // callback; empty before then, or when the host has no raycast.
    std::span<const RaycastResult> Hits() const { return hits_; }

    // Back to Possible, dropping the tracked touches. The recognizer takes no touch until
    // the dropped ones have ended. The host does not report this change.
    void Reset();

    // Lets this recognizer and other be Began or Executing at the same time (either side's
    // permission is enough). A null recognizer is ignored.
    void AllowSimultaneousExecution(const std::shared_ptr<GestureRecognizer>& other);
    void AllowSimultaneousExecutionWithAllGestures() { withAllGestures_ = true; }
    bool MayExecuteWith(const GestureRecognizer& other) const;

  protected:
    struct TrackedTouch {
        Touch touch;
        Vector2 startPosition;
        float beganAt = 0.0f;  // game seconds
    };

    GestureRecognizer() = default;

    // One step of recognition with this frame's touches; makes at most one state change
    // through the helpers below.
    virtual void Recognize(float time) = 0;
    // Forgets the data of the current attempt; called whenever the state returns to Possible.
    virtual void ClearRecognition() {}

    std::span<const TrackedTouch> Tracked() const { return tracked_; }
    static bool IsEnding(const Touch& touch);

    // Possible -> Began, unless a recognizer that may not run with this one is active.
    bool TryBegin();
    void Execute() { state_ = GestureState::Executing; }
    void End() { state_ = GestureState::Ended; }
    // Possible -> Ended in one step, for gestures recognised when they are over; a blocked
    // gesture fails instead.
    bool TryRecognize();
    // -> Failed; the live touches are dropped and the recognizer waits for them to end.
    void Fail();

  private:
    friend class GestureHost;

    // Host side of a frame: Settle returns a finished recognizer to Possible, Step runs
    // recognition. mayExecute says whether another active recognizer blocks this one.
    void Settle(std::span<const Touch> frame);
    void Step(std::span<const Touch> frame, float time, const std::function<bool()>& mayExecute);

    void UpdateTrackedTouches(std::span<const Touch> frame);
    void AcceptNewTouches(std::span<const Touch> frame, float time);
    void UpdateFocus();
    void DropEndedTouches();
    void DropLiveTouches();
    void ReturnToPossible();

    GestureState state_ = GestureState::Possible;
    std::vector<TrackedTouch> tracked_;
    std::vector<RaycastResult> hits_;
    std::vector<int> dropped_;  // finger ids to wait for
    Vector2 focus_;
    Vector2 deltaFocus_;
    int focusTouchCount_ = 0;
    bool withAllGestures_ = false;
    std::vector<std::weak_ptr<GestureRecognizer>> simultaneous_;
    const std::function<bool()>* mayExecute_ = nullptr;
};

}  // namespace engine

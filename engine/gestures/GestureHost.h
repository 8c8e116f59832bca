#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/gestures/GestureRecognizer.h"
#include "engine/input/Touch.h"

namespace engine {

// Feeds the touches of each frame to the registered recognizers and calls their
// state-updated callbacks. The host never owns a recognizer: it keeps weak references, so a
// recognizer whose owner lets go of it is dropped. Callbacks may add, remove or reset
// recognizers and may destroy their owners while the host dispatches.
//
// A recognizer may begin (or, for a tap or swipe, be recognised) only while no other
// registered recognizer that it may not run with is Began or Executing. Recognizers that
// are active at the start of a frame are updated first, so a gesture that ends this frame
// no longer blocks the others.
//
// When a recognizer begins or ends, the host records what lies under its focus point (see
// GestureRecognizer::Hits) just before the callback, so callbacks need no raycast of their
// own; executing updates record nothing.
class GestureHost {
  public:
    // Everything under a screen point that may take a gesture.
    using Raycast = std::function<std::vector<RaycastResult>(Vector2 screenPoint)>;

    // Unset: recognizers record no hits.
    Raycast raycast;

    // Registers gesture; a null or already registered one is ignored. A recognizer added
    // during a callback takes part from the next frame.
    void AddGesture(const std::shared_ptr<GestureRecognizer>& gesture);
    // Unregisters and resets gesture; a null or absent one is ignored.
    void RemoveGesture(const std::shared_ptr<GestureRecognizer>& gesture);
    bool HasGesture(const GestureRecognizer& gesture) const;
    // Registered recognizers that are still alive.
    std::size_t GestureCount() const;

    // One frame: every touch on the screen now, and the game time in seconds.
    void Update(std::span<const Touch> touches, float gameTime);

  private:
    bool IsListening(const std::shared_ptr<GestureRecognizer>& gesture) const;
    bool MayExecute(const GestureRecognizer& gesture) const;
    void Report(const std::shared_ptr<GestureRecognizer>& gesture);
    void RecordHits(GestureRecognizer& gesture) const;
    std::vector<std::size_t> ActiveFirst() const;

    std::vector<std::weak_ptr<GestureRecognizer>> gestures_;
    // The recognizers of the frame being dispatched, kept alive until it is over.
    std::vector<std::shared_ptr<GestureRecognizer>> updating_;
    bool dispatching_ = false;
};

}  // namespace engine

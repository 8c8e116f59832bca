#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

// A value that names one tween. It reads as invalid once the tween has completed, was killed,
// lost its target, or its manager is gone; a default handle is invalid.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // True while the tween waits out its delay or moves.
    bool IsValid() const {
        const auto tween = tween_.lock();
        return tween && !tween->Ended();
    }

  private:
    friend class TweenManager;
    std::shared_ptr<Tween> Lock() const { return tween_.lock(); }

    std::weak_ptr<Tween> tween_;
};

}  // namespace engine

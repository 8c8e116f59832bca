#pragma once

#include <functional>

#include "engine/tween/TweenTarget.h"

namespace engine {

// One running animation with its value kind erased. The TweenManager owns it; handles watch it.
// Time runs through an optional delay, then `begin` reads the start value, then `apply` writes the
// value for each time fraction in (0, 1]; the last write is at exactly 1.
class Tween {
  public:
    struct Steps {
        std::function<void()> begin;
        std::function<void(float fraction)> apply;
    };
    struct Timing {
        float delay = 0.0f;
        float duration = 0.0f;
    };

    Tween(TweenTargetId target, Timing timing, std::function<bool()> alive, Steps steps,
          std::function<void()> onComplete);

    // Moves time on. A dead target ends the tween without writing or completing.
    void Advance(float deltaTime);
    // Ends the tween where it is, without completing.
    void Kill();

    bool Ended() const { return ended_; }
    TweenTargetId Target() const { return target_; }

  private:
    bool TargetAlive() const { return !alive_ || alive_(); }
    // Uses up the delay; returns the part of deltaTime left for motion, or a negative number while
    // the delay still runs.
    float ConsumeDelay(float deltaTime);
    void Complete();

    TweenTargetId target_;
    float delayLeft_;
    float duration_;
    float time_ = 0.0f;
    bool begun_ = false;
    bool ended_ = false;
    std::function<bool()> alive_;
    Steps steps_;
    std::function<void()> onComplete_;
};

}  // namespace engine

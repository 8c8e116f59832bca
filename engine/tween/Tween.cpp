#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace engine {

Tween::Tween(TweenTargetId target, Timing timing, std::function<bool()> alive, Steps steps,
             std::function<void()> onComplete)
    : target_(target),
      delayLeft_(std::max(timing.delay, 0.0f)),
      duration_(std::max(timing.duration, 0.0f)),
      alive_(std::move(alive)),
      steps_(std::move(steps)),
      onComplete_(std::move(onComplete)) {}

void Tween::Advance(float deltaTime) {
    if (ended_)
        return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    const float motionTime = ConsumeDelay(std::max(deltaTime, 0.0f));
    if (motionTime < 0.0f)
        return;
    if (!begun_) {
        begun_ = true;
        steps_.begin();
        if (ended_)
            return;
    }
    // A tween that just began has nothing to write until time moves, unless it has no length.
    if (motionTime == 0.0f && duration_ > 0.0f)
        return;
    time_ += motionTime;
    const float fraction = duration_ > 0.0f ? std::min(time_ / duration_, 1.0f) : 1.0f;
    steps_.apply(fraction);
    if (fraction >= 1.0f)
        Complete();
}

void Tween::Kill() {
    // The steps stay until destruction: a setter may kill its own tween while it runs.
    ended_ = true;
    onComplete_ = nullptr;
}

float Tween::ConsumeDelay(float deltaTime) {
    if (begun_ || delayLeft_ == 0.0f)
        return deltaTime;
    if (deltaTime < delayLeft_) {
        delayLeft_ -= deltaTime;
        return -1.0f;
    }
    const float rest = deltaTime - delayLeft_;
    delayLeft_ = 0.0f;
    return rest;
}

void Tween::Complete() {
    auto onComplete = std::move(onComplete_);
    Kill();
    if (onComplete)
        onComplete();
}

}  // namespace engine

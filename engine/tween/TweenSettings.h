#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Ease.h"

namespace engine {

// How a value tween runs. A zero duration sets the end value at once. The setters chain:
// TweenSettings(2.0f, Ease::InBack).SetDelay(1.0f).SetOnComplete(done).
struct TweenSettings {
    float duration = 0.0f;
    Ease ease = kDefaultEase;
    // Seconds before the tween reads its start value and begins to move.
    float delay = 0.0f;
    // Round every written value to whole numbers.
    bool snap = false;
    // Called once, after the end value is written; not called when killed or the target died.
    std::function<void()> onComplete;

    TweenSettings() = default;
    explicit TweenSettings(float duration_, Ease ease_ = kDefaultEase)
        : duration(duration_), ease(ease_) {}

    TweenSettings& SetDelay(float seconds) {
        delay = seconds;
        return *this;
    }
    TweenSettings& SetSnap(bool on) {
        snap = on;
        return *this;
    }
    TweenSettings& SetOnComplete(std::function<void()> callback) {
        onComplete = std::move(callback);
        return *this;
    }
};

}  // namespace engine

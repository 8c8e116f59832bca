#pragma once

#include <functional>
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

// How a punch runs: the value swings away from where it was by up to `strength` and settles back
// exactly there.
struct PunchSettings {
    float duration = 0.5f;
    // Number of swings, each to the other side of the start value.
    int vibrato = 10;
    // 1: swings back past the start value reach as far as those away from it; 0: the value only
    // swings towards `strength` and never past the start. Clamped to [0, 1].
    float elasticity = 1.0f;
    // Called once, after the start value is written back.
    std::function<void()> onComplete;

    PunchSettings() = default;
    explicit PunchSettings(float duration_, int vibrato_ = 10, float elasticity_ = 1.0f)
        : duration(duration_), vibrato(vibrato_), elasticity(elasticity_) {}

    PunchSettings& SetOnComplete(std::function<void()> callback) {
        onComplete = std::move(callback);
        return *this;
    }
};

// The punch curve: the offset, as a fraction of the strength, at time fraction t in [0, 1]:
// (1 - t) * sin(pi * vibrato * t), with the swings below 0 scaled by the elasticity. It starts at
// 0, peaks at about 1 early on, decays linearly and returns to 0 at t = 1.
float PunchCurve(float t, int vibrato, float elasticity);

// The steps of a punch of the target's value, read when the punch starts.
Tween::Steps MakePunchSteps(TweenTarget<Vector3> target, Vector3 strength, int vibrato,
                            float elasticity);

}  // namespace engine

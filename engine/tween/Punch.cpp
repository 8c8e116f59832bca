/*
 * Builds a decaying sine swing around the value a target has when its tween begins: MakePunchSteps
 * stores that value once, and PunchCurve gives the offset for each fraction.
 */
#include "engine/tween/Punch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/math/MathUtil.h"

namespace engine {

float PunchCurve(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f)
        return 0.0f;
    const float swings = static_cast<float>(std::max(vibrato, 1));
    // With vibrato 10, t = 0.05 puts the sine at 1 and gives 0.95; at t = 0.15 it is -1, which an
    // elasticity of 0.5 turns into -0.425.
    const float wave = std::sin(std::numbers::pi_v<float> * swings * t);
    const float side = wave < 0.0f ? wave * Clamp01(elasticity) : wave;
    return (1.0f - t) * side;
}

Tween::Steps MakePunchSteps(TweenTarget<Vector3> target, Vector3 strength, int vibrato,
                            float elasticity) {
    struct State {
        TweenTarget<Vector3> target;
        Vector3 origin;
    };
    // Both closures share this state, so apply sees the origin that begin stored.
    auto state = std::make_shared<State>(State{std::move(target), {}});
    return {
        .begin = [state] { state->origin = state->target.get(); },
        .apply =
            [state, strength, vibrato, elasticity](float fraction) {
                const float offset = PunchCurve(fraction, vibrato, elasticity);
                state->target.set(state->origin + strength * offset);
            },
    };
}

}  // namespace engine

#pragma once

#include <memory>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// The steps of a tween from the target's value at its start to `to`.
template <Tweenable T>
Tween::Steps MakeValueTweenSteps(TweenTarget<T> target, T to, Ease ease, bool snap) {
    struct State {
        TweenTarget<T> target;
        T from;
        T to;
        Ease ease;
        bool snap;
    };
    auto state = std::make_shared<State>(State{std::move(target), to, to, ease, snap});
    return {
        .begin = [state] { state->from = state->target.get(); },
        .apply =
            [state](float fraction) {
                // The last write is the end value itself, whatever the curve does near 1.
                const T value = fraction >= 1.0f
                                    ? state->to
                                    : TweenInterpolate(state->from, state->to,
                                                       EaseValue(state->ease, fraction));
                state->target.set(state->snap ? TweenSnap(value) : value);
            },
    };
}

}  // namespace engine

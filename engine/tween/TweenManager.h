#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Punch.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Runs the tweens of the engine. The engine owns one and calls Update once per frame; callbacks
// run inside Update and may start or kill tweens freely. A tween started before an Update moves
// by that Update's time; one started during an Update first moves in the next.
class TweenManager {
  public:
    // Tweens the target from its value at the start (after the delay) to `to`. With no duration
    // and no delay the end value is written and the completion called before this returns.
    template <Tweenable T>
    TweenHandle Start(TweenTarget<T> target, T to, TweenSettings settings) {
        if (!IsUsable(target.get, target.set))
            return {};
        const TweenTargetId id = target.id;
        auto alive = target.alive;
        auto steps = MakeValueTweenSteps(std::move(target), to, settings.ease, settings.snap);
        return Add(std::make_shared<Tween>(id, Tween::Timing{settings.delay, settings.duration},
                                           std::move(alive), std::move(steps),
                                           std::move(settings.onComplete)));
    }

    // Punches a scale (or any vector) and settles it back on its value at the start.
    TweenHandle PunchScale(TweenTarget<Vector3> target, Vector3 strength, PunchSettings settings);

    // Moves every running tween on by deltaTime seconds and drops the ended ones.
    void Update(float deltaTime);

    // Stops one tween where it is; no completion. Invalid handles are ignored.
    void Kill(const TweenHandle& handle);
    // Stops every tween of that target; kNoTweenTarget names none.
    void KillTweensOf(TweenTargetId target);
    void KillAll();

    // True while some tween of that target runs or waits out its delay.
    bool IsTweening(TweenTargetId target) const;
    // Number of tweens that have not ended.
    std::size_t RunningCount() const;

  private:
    template <typename Get, typename Set>
    static bool IsUsable(const Get& get, const Set& set) {
        if (get && set)
            return true;
        ReportMissingAccessors();
        return false;
    }
    static void ReportMissingAccessors();
    TweenHandle Add(std::shared_ptr<Tween> tween);
    void DropEnded();

    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace engine

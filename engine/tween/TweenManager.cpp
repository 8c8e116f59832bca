/*
 * Holds the running tweens in one list, starts them in Add and moves them on in Update. Killing
 * only marks a tween as ended; DropEnded takes it off the list, at once outside Update and after
 * the walk inside it. Callbacks can therefore start or kill tweens without shifting the indices
 * being walked.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

TweenHandle TweenManager::PunchScale(TweenTarget<Vector3> target, Vector3 strength,
                                     PunchSettings settings) {
    if (!IsUsable(target.get, target.set))
        return {};
    // The id and alive are copied out first, because target is moved into the steps below.
    const TweenTargetId id = target.id;
    auto alive = target.alive;
    auto steps = MakePunchSteps(std::move(target), strength, settings.vibrato, settings.elasticity);
    return Add(std::make_shared<Tween>(id, Tween::Timing{0.0f, settings.duration}, std::move(alive),
                                       std::move(steps), std::move(settings.onComplete)));
}

void TweenManager::Update(float deltaTime) {
    if (updating_) {
        Log::Error("TweenManager::Update called from inside a tween callback; ignored");
        return;
    }
    updating_ = true;
    // Tweens added by callbacks land behind `count` and wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, not a reference: a callback that starts a tween may grow the
        // vector and move its elements while this one is still running.
        const std::shared_ptr<Tween> tween = tweens_[i];
        tween->Advance(deltaTime);
    }
    // Cleared before DropEnded, which returns early while the flag is set.
    updating_ = false;
    DropEnded();
}

void TweenManager::Kill(const TweenHandle& handle) {
    if (const auto tween = handle.Lock())
        tween->Kill();
    DropEnded();
}

void TweenManager::KillTweensOf(TweenTargetId target) {
    if (target == kNoTweenTarget)
        return;
    for (const auto& tween : tweens_) {
        if (tween->Target() == target)
            tween->Kill();
    }
    DropEnded();
}

void TweenManager::KillAll() {
    for (const auto& tween : tweens_)
        tween->Kill();
    DropEnded();
}

bool TweenManager::IsTweening(TweenTargetId target) const {
    if (target == kNoTweenTarget)
        return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& tween) {
        // Ended tweens can still be in the list during Update, so they are skipped here.
        return !tween->Ended() && tween->Target() == target;
    });
}

std::size_t TweenManager::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->Ended(); }));
}

void TweenManager::ReportMissingAccessors() {
    Log::Error("TweenManager: a tween target needs both a getter and a setter; nothing started");
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    TweenHandle handle{tween};
    // Listed before it begins, so callbacks run by Advance can find it through IsTweening or kill
    // it by target.
    tweens_.push_back(tween);
    // Begins at once: reads the start value, and finishes a tween without delay or length.
    tween->Advance(0.0f);
    DropEnded();
    return handle;
}

void TweenManager::DropEnded() {
    // While Update walks the list, indices must stay put; it drops the ended ones itself.
    if (updating_)
        return;
    std::erase_if(tweens_, [](const auto& tween) { return tween->Ended(); });
}

}  // namespace engine

#include "engine/gestures/GestureHost.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsActive(const GestureRecognizer& gesture) {
    return HasState(GestureState::Began | GestureState::Executing, gesture.State());
}

}  // namespace

void GestureHost::AddGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    if (!gesture || HasGesture(*gesture))
        return;
    gestures_.push_back(gesture);
}

void GestureHost::RemoveGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    if (!gesture || !HasGesture(*gesture))
        return;
    std::erase_if(gestures_, [&gesture](const auto& w) { return w.lock() == gesture; });
    gesture->Reset();
}

bool GestureHost::HasGesture(const GestureRecognizer& gesture) const {
    return std::any_of(gestures_.begin(), gestures_.end(),
                       [&gesture](const auto& w) { return w.lock().get() == &gesture; });
}

std::size_t GestureHost::GestureCount() const {
    return static_cast<std::size_t>(std::count_if(gestures_.begin(), gestures_.end(),
                                                  [](const auto& w) { return !w.expired(); }));
}

void GestureHost::Update(std::span<const Touch> touches, float gameTime) {
    if (dispatching_) {
        Log::Warning("gesture host: Update called from a gesture callback; ignored");
        return;
    }
    dispatching_ = true;
    std::erase_if(gestures_, [](const auto& w) { return w.expired(); });
    for (const auto& w : gestures_)
        updating_.push_back(w.lock());

    for (const auto& gesture : updating_) {
        if (!IsListening(gesture))
            continue;
        const GestureState before = gesture->State();
        gesture->Settle(touches);
        if (gesture->State() != before)
            Report(gesture);
    }
    for (std::size_t index : ActiveFirst()) {
        const auto& gesture = updating_[index];
        if (!IsListening(gesture))
            continue;
        const GestureState before = gesture->State();
        const std::function<bool()> mayExecute = [this, &gesture] { return MayExecute(*gesture); };
        gesture->Step(touches, gameTime, mayExecute);
        if (gesture->State() != before || gesture->State() == GestureState::Executing) {
            Report(gesture);
        }
    }
    updating_.clear();
    dispatching_ = false;
}

bool GestureHost::IsListening(const std::shared_ptr<GestureRecognizer>& gesture) const {
    // During a frame updating_ holds one reference; a count of one means the owner let go.
    return gesture.use_count() > 1 && HasGesture(*gesture);
}

bool GestureHost::MayExecute(const GestureRecognizer& gesture) const {
    return std::none_of(updating_.begin(), updating_.end(), [this, &gesture](const auto& other) {
        // Cheapest tests first: IsListening walks the registry.
        return other.get() != &gesture && IsActive(*other) && !gesture.MayExecuteWith(*other) &&
               IsListening(other);
    });
}

void GestureHost::Report(const std::shared_ptr<GestureRecognizer>& gesture) {
    if (!gesture->stateUpdated || !IsListening(gesture))
        return;
    RecordHits(*gesture);
    // A copy, because the callback may replace or clear the recognizer's own.
    const GestureRecognizer::StateUpdated callback = gesture->stateUpdated;
    callback(*gesture);
}

void GestureHost::RecordHits(GestureRecognizer& gesture) const {
    // Raycast at the moment of the report, not once per frame: an earlier callback of the
    // same frame may have changed what lies under the point.
    if (!HasState(GestureState::Began | GestureState::Ended, gesture.State()))
        return;
    gesture.hits_.clear();
    if (raycast)
        gesture.hits_ = raycast(gesture.FocusPosition());
}

std::vector<std::size_t> GestureHost::ActiveFirst() const {
    // Indexes, not copies: a copy would count as an owner in IsListening.
    std::vector<std::size_t> order(updating_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_partition(order.begin(), order.end(),
                          [this](std::size_t i) { return IsActive(*updating_[i]); });
    return order;
}

}  // namespace engine

/*
 * Takes a recognizer through a frame in two calls: Settle returns a finished attempt to Possible,
 * then Step refreshes the tracked touches, admits new ones, moves the focus and runs the
 * subclass's Recognize. Fingers still down when an attempt fails or is reset move from tracked_ to
 * dropped_, and no new touch is admitted until that list is empty, so one long press cannot feed a
 * second attempt. Settle must come first, because Step does nothing in the Failed state.
 */
#include "engine/gestures/GestureRecognizer.h"

#include <algorithm>

namespace engine {
namespace {

const Touch* FindTouch(std::span<const Touch> frame, int fingerId) {
    auto it = std::find_if(frame.begin(), frame.end(),
                           [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return it == frame.end() ? nullptr : &*it;
}

}  // namespace

// Ended touches stay in tracked_ until Step finishes, so during Recognize this can be 0 while
// Tracked() still holds the finger that lifted.
int GestureRecognizer::TouchCount() const {
    return static_cast<int>(
        std::count_if(tracked_.begin(), tracked_.end(),
                      [](const TrackedTouch& t) { return !IsEnding(t.touch); }));
}

void GestureRecognizer::Reset() {
    DropLiveTouches();
    ReturnToPossible();
}

void GestureRecognizer::AllowSimultaneousExecution(
    const std::shared_ptr<GestureRecognizer>& other) {
    if (other)
        simultaneous_.push_back(other);
}

// An expired entry locks to null and so matches no recognizer.
bool GestureRecognizer::MayExecuteWith(const GestureRecognizer& other) const {
    auto allows = [](const GestureRecognizer& a, const GestureRecognizer& b) {
        return a.withAllGestures_ ||
               std::any_of(a.simultaneous_.begin(), a.simultaneous_.end(),
                           [&b](const auto& w) { return w.lock().get() == &b; });
    };
    return allows(*this, other) || allows(other, *this);
}

bool GestureRecognizer::IsEnding(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// A refusal leaves the state at Possible, so a subclass can ask again on a later frame.
bool GestureRecognizer::TryBegin() {
    if (mayExecute_ != nullptr && !(*mayExecute_)())
        return false;
    state_ = GestureState::Began;
    return true;
}

// The gesture is already over here, so a refusal fails it instead of leaving it to retry.
bool GestureRecognizer::TryRecognize() {
    if (mayExecute_ != nullptr && !(*mayExecute_)()) {
        Fail();
        return false;
    }
    state_ = GestureState::Ended;
    return true;
}

void GestureRecognizer::Fail() {
    DropLiveTouches();
    state_ = GestureState::Failed;
}

void GestureRecognizer::Settle(std::span<const Touch> frame) {
    // A dropped finger id that begins again belongs to a new touch: the old one ended
    // while the host was not updating this recognizer.
    std::erase_if(dropped_, [frame](int id) {
        const Touch* t = FindTouch(frame, id);
        return t == nullptr || IsEnding(*t) || t->phase == TouchPhase::Began;
    });
    // Ended lasts until the next Settle; Failed lasts until the dropped fingers are up, which is
    // also the next Settle when none was down.
    if (state_ == GestureState::Ended || (state_ == GestureState::Failed && dropped_.empty())) {
        ReturnToPossible();
    }
}

void GestureRecognizer::Step(std::span<const Touch> frame, float time,
                             const std::function<bool()>& mayExecute) {
    if (state_ == GestureState::Failed)
        return;  // it waits for its dropped touches to end
    // Points at the caller's function, so it is good for this Step only and is cleared at the end.
    mayExecute_ = &mayExecute;
    UpdateTrackedTouches(frame);
    AcceptNewTouches(frame, time);
    UpdateFocus();
    Recognize(time);
    // Last, because Recognize needs the final position and phase of a finger that lifted.
    DropEndedTouches();
    mayExecute_ = nullptr;
}

void GestureRecognizer::UpdateTrackedTouches(std::span<const Touch> frame) {
    for (TrackedTouch& t : tracked_) {
        if (const Touch* now = FindTouch(frame, t.touch.fingerId)) {
            t.touch = *now;
        } else {
            // A touch that vanished without an end phase counts as ended where it was.
            t.touch.phase = TouchPhase::Ended;
            t.touch.deltaPosition = Vector2::Zero();
        }
    }
}

void GestureRecognizer::AcceptNewTouches(std::span<const Touch> frame, float time) {
    if (state_ == GestureState::Failed || !dropped_.empty())
        return;
    for (const Touch& touch : frame) {
        if (static_cast<int>(tracked_.size()) >= maximumNumberOfTouches)
            return;
        // A finger that lands outside the region or while the list is full is not picked up later,
        // as its phase has moved on from Began.
        if (touch.phase != TouchPhase::Began)
            continue;
        if (std::any_of(tracked_.begin(), tracked_.end(), [&touch](const TrackedTouch& t) {
                return t.touch.fingerId == touch.fingerId;
            })) {
            continue;
        }
        if (region && !region(touch.position))
            continue;
        tracked_.push_back({touch, touch.position, time});
    }
}

void GestureRecognizer::UpdateFocus() {
    // Live touches define the focus; when all of them end this frame, their end points do.
    auto centre = [this](bool live) {
        Vector2 sum;
        int count = 0;
        for (const TrackedTouch& t : tracked_) {
            if (IsEnding(t.touch) == live)
                continue;
            sum += t.touch.position;
            ++count;
        }
        return std::pair{count == 0 ? sum : sum / static_cast<float>(count), count};
    };
    auto [point, count] = centre(true);
    if (count == 0)
        std::tie(point, count) = centre(false);
    if (count == 0) {
        deltaFocus_ = Vector2::Zero();
        focusTouchCount_ = 0;
        return;
    }
    // A change in count makes the centre jump without any finger moving: with one at (100, 100)
    // and another landing at (300, 100), the centre goes to (200, 100), but 2 differs from 1, so
    // the delta is zero.
    deltaFocus_ = count == focusTouchCount_ ? point - focus_ : Vector2::Zero();
    focus_ = point;
    focusTouchCount_ = count;
}

void GestureRecognizer::DropEndedTouches() {
    std::erase_if(tracked_, [](const TrackedTouch& t) { return IsEnding(t.touch); });
}

void GestureRecognizer::DropLiveTouches() {
    for (const TrackedTouch& t : tracked_) {
        if (!IsEnding(t.touch))
            dropped_.push_back(t.touch.fingerId);
    }
    tracked_.clear();
}

void GestureRecognizer::ReturnToPossible() {
    state_ = GestureState::Possible;
    deltaFocus_ = Vector2::Zero();
    ClearRecognition();
}

}  // namespace engine

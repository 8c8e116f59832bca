/*
 * Runs coroutine tasks that are polled rather than woken. Each co_await passes through an
 * await_transform overload, which notes in the promise what the task waits for; Step later
 * compares that note with the clock and resumes the coroutine once it is met. A task that awaits
 * another owns it and passes steps down to it, so only the outermost task needs stepping.
 */
#include "engine/core/Task.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// The exception ends here: the task then counts as done, and a parent awaiting it carries on as
// after a normal finish.
void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A resumable task failed: ") + e.what());
    } catch (...) {
        Log::Error("A resumable task failed with an unknown exception");
    }
}

SuspendAlways Task::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Seconds;
    // The deadline is absolute: a 0.5 s wait begun at 10.0 ends at 10.5, so with 0.2 s frames the
    // task resumes at 10.6.
    waitUntil = (clock ? clock->time : 0.0) + static_cast<double>(w.seconds);
    return {};
}

SuspendAlways Task::promise_type::await_transform(WaitForNextFrame) {
    wait = WaitKind::NextFrame;
    waitFrame = clock ? clock->frameCount : 0;
    return {};
}

SuspendAlways Task::promise_type::await_transform(WaitForEndOfFrame) {
    wait = WaitKind::EndOfFrame;
    waitFrame = clock ? clock->frameCount : 0;
    return {};
}

SuspendAlways Task::promise_type::await_transform(AsyncOperationPtr op) {
    wait = WaitKind::Async;
    waitOperation = std::move(op);
    return {};
}

Task::promise_type::ChildAwaiter Task::promise_type::await_transform(Task child) {
    this->child = std::make_unique<Task>(std::move(child));
    return ChildAwaiter{this};
}

bool Task::promise_type::ChildAwaiter::await_suspend(CoHandle) noexcept {
    Task& task = *parent->child;
    // The clock must be set before the first step, which may already reach a wait that reads it.
    task.Bind(parent->clock);
    task.Begin();
    if (task.Done()) {
        parent->child.reset();
        return false;  // the child finished in its first step: carry on at once
    }
    parent->wait = WaitKind::Child;
    return true;
}

void Task::Bind(const Time* clock) {
    if (handle_)
        handle_.promise().clock = clock;
}

void Task::Begin() {
    if (handle_ && !handle_.done())
        handle_.resume();
}

bool Task::Ready(Phase phase) const {
    const promise_type& p = handle_.promise();
    const Time* clock = p.clock;
    switch (p.wait) {
        case WaitKind::None:
            return phase == Phase::Update;
        case WaitKind::NextFrame:
            // Strictly later, so a task that began waiting in frame 7 is not resumed by another
            // update step of frame 7. The end-of-frame wait below accepts the same frame.
            return phase == Phase::Update && clock && clock->frameCount > p.waitFrame;
        case WaitKind::Seconds:
            return phase == Phase::Update && clock && clock->time >= p.waitUntil;
        case WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame && clock && clock->frameCount >= p.waitFrame;
        case WaitKind::Async:
            return phase == Phase::Update && (!p.waitOperation || p.waitOperation->IsDone());
        case WaitKind::Child:
            return false;
    }
    return false;
}

bool Task::Step(Phase phase) {
    if (Done())
        return true;
    promise_type& p = handle_.promise();
    if (p.wait == WaitKind::Child) {
        if (p.child && !p.child->Step(phase))
            return false;
        // Once the child has finished, the parent resumes within this same step and phase.
        p.child.reset();
    } else if (!Ready(phase)) {
        return false;
    }
    // Cleared before resuming, because the resumed code may record its next wait, which clearing
    // afterwards would erase.
    p.wait = WaitKind::None;
    p.waitOperation.reset();
    handle_.resume();
    return handle_.done();
}

}  // namespace engine

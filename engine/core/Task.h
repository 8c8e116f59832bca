#pragma once

#include <memory>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Coroutine.h"

namespace engine {

// Awaitables of a resumable task.
struct WaitForSeconds {
    float seconds;
};
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};

struct Time;

// A resumable task (a C++20 coroutine): co_await WaitForSeconds{s} (game time),
// WaitForNextFrame{}, WaitForEndOfFrame{}, an AsyncOperationPtr, or another Task (which runs
// its first step at once and is waited for). Tasks are started and stepped by the engine's
// coroutine scheduler; a Task object owns its coroutine frame.
class Task {
  public:
    struct promise_type;
    using CoHandle = CoroutineHandle<promise_type>;

    enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, Async, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        long waitFrame = 0;
        double waitUntil = 0.0;
        AsyncOperationPtr waitOperation;
        std::unique_ptr<Task> child;
        const Time* clock = nullptr;

        Task get_return_object() { return Task(CoHandle::from_promise(*this)); }
        SuspendAlways initial_suspend() noexcept { return {}; }
        SuspendAlways final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        SuspendAlways await_transform(WaitForSeconds w);
        SuspendAlways await_transform(WaitForNextFrame);
        SuspendAlways await_transform(WaitForEndOfFrame);
        SuspendAlways await_transform(AsyncOperationPtr op);
        struct ChildAwaiter {
            promise_type* parent;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(CoHandle) noexcept;
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Task child);
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    enum class Phase { Update, EndOfFrame };
    // Sets the clock that waits read, for this task and the children it starts.
    void Bind(const Time* clock);
    // Runs the task until its first wait (the step a start runs at once).
    void Begin();
    // Resumes the task (or its innermost child) when what it waits for has happened in this
    // phase. Returns true when the task has finished.
    bool Step(Phase phase);

  private:
    explicit Task(CoHandle h) : handle_(h) {}
    void Destroy() {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }
    bool Ready(Phase phase) const;

    CoHandle handle_;
};

}  // namespace engine

#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// Work posted from any thread and run on the main thread when the frame loop drains it
// (at the start of each frame). Background services deliver their notifications this way.
class MainThreadQueue {
  public:
    // A promise that work running on another thread will Post here. Fixed-step runs wait for
    // every promise before a frame, so that what the work reports arrives on the same frame
    // every time. Released when destroyed.
    class Expectation {
      public:
        explicit Expectation(MainThreadQueue& queue);
        Expectation(Expectation&& other) noexcept : queue_(std::exchange(other.queue_, nullptr)) {}
        Expectation& operator=(Expectation&&) = delete;
        Expectation(const Expectation&) = delete;
        Expectation& operator=(const Expectation&) = delete;
        ~Expectation();

      private:
        MainThreadQueue* queue_;
    };

    // Thread-safe.
    void Post(std::function<void()> work);
    // Runs everything posted so far, in order; work posted meanwhile waits for the next call.
    // Returns how many items ran. Main thread only.
    int Drain();
    bool Empty() const;

    // Thread-safe.
    Expectation Expect() { return Expectation(*this); }
    // Runs the keepers first, then blocks until no expectation is outstanding or the timeout
    // has passed; false on timeout. Without threads it does not wait: once the keepers have
    // run, it only tells whether one is still outstanding.
    bool WaitUntilNothingExpected(std::chrono::milliseconds timeout);
    // Adds a keeper: background work that runs on the main thread (a build without threads)
    // and that a wait for expectations must run, since nothing else would. Main thread only.
    [[nodiscard]] Connection AddKeeper(std::function<void()> keep);

  private:
    mutable std::mutex mutex_;
    std::condition_variable settled_;
    std::vector<std::function<void()>> pending_;
    int expected_ = 0;
    Event<> keepers_;
};

}  // namespace engine

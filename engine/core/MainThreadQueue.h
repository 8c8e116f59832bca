#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from any thread and run on the main thread when the frame loop drains it
// (at the start of each frame). Background services deliver their notifications this way.
class MainThreadQueue {
  public:
    // Thread-safe.
    void Post(std::function<void()> work);
    // Runs everything posted so far, in order; work posted meanwhile waits for the next call.
    // Returns how many items ran. Main thread only.
    int Drain();
    bool Empty() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine

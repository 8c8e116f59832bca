#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace platform {

// One background thread that runs posted jobs in order. Jobs must not touch engine objects;
// they hand results back through the engine's main-thread queue. Destroying the worker runs
// every job already posted (a save asked for just before quitting still reaches the disk).
class GalleryWorker {
  public:
    GalleryWorker();
    ~GalleryWorker();
    GalleryWorker(const GalleryWorker&) = delete;
    GalleryWorker& operator=(const GalleryWorker&) = delete;

    void Post(std::function<void()> job);
    // Blocks until every job posted so far has run; for tests and fixed-step runs that need
    // the results on a known frame.
    void WaitUntilIdle();

  private:
    void Run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    std::jthread thread_;  // last: starts after, and stops before, the members it uses
};

}  // namespace platform

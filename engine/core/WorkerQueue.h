#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace engine {

// One background thread that runs posted jobs in order. Jobs must not touch engine objects;
// they hand results back through the engine's main-thread queue. Destroying the queue runs
// every job already posted before the thread stops (a save or a log line asked for just
// before quitting still reaches the disk).
class WorkerQueue {
  public:
    WorkerQueue();
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    // Thread-safe; a job may post more jobs.
    void Post(std::function<void()> job);
    // Blocks until every job posted so far has run; for tests, fixed-step runs that need
    // the results on a known frame, and flushes before shutdown.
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

}  // namespace engine

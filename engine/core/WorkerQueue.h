#pragma once

#include <functional>

#ifdef PHOTOPLAY_NO_THREADS
#include "engine/core/FrameJobQueue.h"
#else
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#endif

namespace engine {

// One background thread that runs posted jobs in order. Jobs must not touch engine objects;
// they hand results back through the engine's main-thread queue. Destroying the queue runs
// every job already posted before the thread stops (a save or a log line asked for just
// before quitting still reaches the disk).
//
// Built without threads (PHOTOPLAY_NO_THREADS), the jobs run on the main thread between the
// frames of the engine current when the queue was made (see FrameJobQueue), and waiting
// for idleness runs them at once.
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
#ifdef PHOTOPLAY_NO_THREADS
    FrameJobQueue jobs_;
#else
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()> > jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts after the members it uses
#endif
};

}  // namespace engine

#pragma once

#include <deque>
#include <functional>

#include "engine/core/Event.h"

namespace engine {

class Engine;

// Background jobs for a build without threads: they run on the main thread between frames.
// At the end of each frame of the engine given, the jobs posted so far run in order; jobs
// they post wait for the next frame, so a job that keeps reposting itself does one step per
// frame. Jobs hand results back through the engine's main-thread queue as they would from a
// worker thread, so what they report arrives at the start of a later frame, never inside
// the call that posted them. A fixed-step run's wait for expected work (see
// MainThreadQueue) runs every job at once, so that their results arrive on the frame they
// would with a thread.
class FrameJobQueue {
  public:
    // With no engine, jobs run only through RunAll or destruction.
    explicit FrameJobQueue(Engine* engine);
    // Runs every job still posted, and those they post.
    ~FrameJobQueue();
    FrameJobQueue(const FrameJobQueue&) = delete;
    FrameJobQueue& operator=(const FrameJobQueue&) = delete;

    void Post(std::function<void()> job);
    // Runs jobs until none is left, including those posted meanwhile.
    void RunAll();
    bool Empty() const { return jobs_.empty(); }

  private:
    void RunPostedSoFar();
    void RunFront();

    std::deque<std::function<void()>> jobs_;
    ScopedConnection frameEnd_;
    ScopedConnection keeper_;
};

}  // namespace engine

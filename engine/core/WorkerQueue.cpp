/*
 * Queues jobs and runs them away from the caller's own flow. Normally one worker thread takes them
 * in posting order from a list guarded by mutex_, and destruction waits until the queued ones have
 * run. With PHOTOPLAY_NO_THREADS, posting and waiting go to jobs_ instead.
 */
#include "engine/core/WorkerQueue.h"

#ifdef PHOTOPLAY_NO_THREADS
#include "engine/core/Engine.h"
#endif

namespace engine {

#ifdef PHOTOPLAY_NO_THREADS

WorkerQueue::WorkerQueue() : jobs_(Engine::Current()) {}

WorkerQueue::~WorkerQueue() = default;

void WorkerQueue::Post(std::function<void()> job) {
    jobs_.Post(std::move(job));
}

void WorkerQueue::WaitUntilIdle() {
    jobs_.RunAll();
}

#else

WorkerQueue::WorkerQueue() : thread_([this] { Run(); }) {}

WorkerQueue::~WorkerQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerQueue::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerQueue::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    // An empty list is not enough, since the last job leaves it before it runs. A job must not
    // call this, as it would wait for itself.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void WorkerQueue::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // After a stop request the queued jobs still run first.
        if (jobs_.empty())
            break;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked while the job runs, so other threads and the job itself can post.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty())
            idle_.notify_all();
    }
    // Whoever waits for idleness must not wait forever.
    idle_.notify_all();
}

#endif

}  // namespace engine

#include "engine/core/WorkerQueue.h"

namespace engine {

WorkerQueue::WorkerQueue() : thread_([this](std::stop_token stop) { Run(stop); }) {}

WorkerQueue::~WorkerQueue() {
    thread_.request_stop();
    wake_.notify_all();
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
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void WorkerQueue::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still reports queued jobs, so they all run first.
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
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

}  // namespace engine

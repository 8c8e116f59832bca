/*
 * Passes work from posting threads to the caller of Drain, and counts promised posts so that a
 * caller can wait for them. One mutex guards both the list and the count.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out lets the work run without the mutex, so an item may call Post
        // without deadlock.
        batch.swap(pending_);
    }
    for (auto& work : batch)
        work();
    return static_cast<int>(batch.size());
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace engine

namespace engine {

MainThreadQueue::Expectation::Expectation(MainThreadQueue& queue) : queue_(&queue) {
    std::lock_guard lock(queue_->mutex_);
    ++queue_->expected_;
}

MainThreadQueue::Expectation::~Expectation() {
    // A moved-from promise has no queue and must not lower the count a second time.
    if (!queue_)
        return;
    {
        std::lock_guard lock(queue_->mutex_);
        --queue_->expected_;
    }
    queue_->settled_.notify_all();
}

bool MainThreadQueue::WaitUntilNothingExpected(std::chrono::milliseconds timeout) {
    // Runs before the mutex is taken, because a keeper may Post or release a promise, and both
    // lock it.
    keepers_.Raise();
    std::unique_lock lock(mutex_);
#ifdef PHOTOPLAY_NO_THREADS
    // Only the main thread could keep a promise, and it is the one asking.
    static_cast<void>(timeout);
    return expected_ == 0;
#else
    return settled_.wait_for(lock, timeout, [this] { return expected_ == 0; });
#endif
}

Connection MainThreadQueue::AddKeeper(std::function<void()> keep) {
    return keepers_.Subscribe(std::move(keep));
}

}  // namespace engine

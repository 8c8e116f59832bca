/*
 * Jobs wait in a deque and run front to back, whether the frame end, the main-thread queue's
 * keeper or the destructor asks for them.
 */
#include "engine/core/FrameJobQueue.h"

#include "engine/core/Engine.h"

namespace engine {

FrameJobQueue::FrameJobQueue(Engine* engine) {
    if (!engine)
        return;
    frameEnd_ = engine->OnStage(FrameStage::FrameEnd, [this] { RunPostedSoFar(); });
    keeper_ = engine->mainThread().AddKeeper([this] { RunAll(); });
}

FrameJobQueue::~FrameJobQueue() {
    // Both hooks capture this, so they are released before the last jobs run.
    frameEnd_.Release();
    keeper_.Release();
    RunAll();
}

void FrameJobQueue::Post(std::function<void()> job) {
    jobs_.push_back(std::move(job));
}

void FrameJobQueue::RunAll() {
    while (!jobs_.empty())
        RunFront();
}

void FrameJobQueue::RunPostedSoFar() {
    // A job that runs the queue itself may leave fewer than were counted.
    for (auto count = jobs_.size(); count > 0 && !jobs_.empty(); --count)
        RunFront();
}

void FrameJobQueue::RunFront() {
    std::function<void()> job = std::move(jobs_.front());
    // The job leaves the queue before it is called, since it may post or run jobs itself.
    jobs_.pop_front();
    job();
}

}  // namespace engine

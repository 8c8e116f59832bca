#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// Progress of work that completes on a later frame (scene load, unload, asset sweep).
// Shared between the engine, which completes it, and whoever waits for it.
class AsyncOperation {
  public:
    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : progress_; }
    // Empty unless the operation failed.
    const std::string& ErrorMessage() const { return error_; }
    bool Failed() const { return !error_.empty(); }

    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        if (done_)
            return;
        done_ = true;
        completed.Raise();
    }
    void Fail(std::string message) {
        error_ = std::move(message);
        Complete();
    }

    Event<> completed;

  private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::string error_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine

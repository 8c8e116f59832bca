#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {

class Component;
struct Time;

// Runs the resumable tasks of components: starts them (first step at once), resumes them in
// the update and end-of-frame phases, and stops them by id, by name or by owner. A task whose
// owner is gone is dropped without being resumed.
class CoroutineScheduler {
  public:
    explicit CoroutineScheduler(const Time& clock) : clock_(clock) {}
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Returns the task's id, or 0 when it finished within its first step.
    long Start(Component& owner, std::string name, Task task);
    void Stop(long id);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    void StopEverything();
    void Step(Task::Phase phase);
    int RunningCount(const Component& owner) const;
    int RunningCount() const { return static_cast<int>(entries_.size()); }

  private:
    struct Entry {
        long id;
        Handle<Component> owner;
        const Component* ownerKey;
        std::string name;
        Task task;
        bool running = false;
        bool stopped = false;
    };
    void Prune();

    const Time& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    long nextId_ = 1;
};

}  // namespace engine

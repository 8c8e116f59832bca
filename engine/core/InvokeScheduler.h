#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;
struct Time;

// Delayed and repeating calls of components' named operations.
class InvokeScheduler {
  public:
    explicit InvokeScheduler(const Time& clock) : clock_(clock) {}

    // interval < 0: call once.
    void Schedule(Component& owner, std::string method, float delay, float interval);
    void Cancel(const Component& owner, std::string_view method);
    void CancelAll(const Component& owner);
    bool IsScheduled(const Component& owner, std::string_view method) const;
    // Runs every call that is due; calls scheduled meanwhile wait for the next step.
    void Step();
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        long id;
        Handle<Component> owner;
        const Component* ownerKey;
        std::string method;
        double due;
        float interval;
        bool cancelled = false;
    };

    const Time& clock_;
    std::vector<Entry> entries_;
    long nextId_ = 1;
};

}  // namespace engine

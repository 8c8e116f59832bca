/*
 * Holds timed calls in a flat list and runs the due ones on each Step, in the order they were
 * scheduled. Cancelling only marks an entry; Step erases marked entries after its loop, so a
 * running call can cancel others without shifting the indexes.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

void InvokeScheduler::Schedule(Component& owner, std::string method, float delay, float interval) {
    entries_.push_back(Entry{nextId_++, Handle<Component>(&owner), &owner, std::move(method),
                             clock_.time + std::max(0.0f, delay), interval});
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view method) {
    for (Entry& e : entries_) {
        if (e.ownerKey == &owner && e.method == method)
            e.cancelled = true;
    }
}

void InvokeScheduler::CancelAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.ownerKey == &owner)
            e.cancelled = true;
    }
}

// ownerKey is only compared as an address. The extra test of the handle keeps a new component at a
// dead one's address from being credited with its calls.
bool InvokeScheduler::IsScheduled(const Component& owner, std::string_view method) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.ownerKey == &owner && e.method == method && e.owner;
    });
}

void InvokeScheduler::Step() {
    // With nextId_ at 5, this step handles ids up to 4. A method that schedules itself with zero
    // delay therefore cannot keep the loop running.
    const long lastId = nextId_ - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id > lastId || entries_[i].cancelled)
            continue;
        if (clock_.time < entries_[i].due)
            continue;
        Component* owner = entries_[i].owner.Get();
        if (!owner) {
            entries_[i].cancelled = true;
            continue;
        }
        // Copied because the call may grow entries_ and move the stored string.
        const std::string method = entries_[i].method;
        if (entries_[i].interval < 0.0f) {
            entries_[i].cancelled = true;
        } else {
            // Advances from the due time, not from now, and at most once per step: due 1.0 with
            // interval 0.5, stepped at 2.2, runs once and becomes due at 1.5, so the next step
            // runs it again. The minimum stops a zero interval from leaving the due time
            // unchanged.
            entries_[i].due += std::max(entries_[i].interval, 1e-6f);
        }
        // The call may schedule or cancel calls; entries_ may grow, so index again after it.
        owner->CallMethod(method);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine

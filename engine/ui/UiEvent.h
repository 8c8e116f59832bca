#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/ReferenceVisitor.h"

namespace engine {

// The event of a control (a button's click, an event trigger's entry). It holds two kinds
// of listeners: callbacks added at run time, and persistent calls that a scene binds to a
// component and the name of one of its operations. Copying the control (instantiate) keeps
// the persistent calls, remapped by VisitReferences, and drops the callbacks. With an
// argument type, the argument goes to bound operations that take one.
template <typename... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "an interface event carries at most one argument");

  public:
    using Callback = std::function<void(const Args&...)>;

    // Returns a connection that removes the callback when released; it may be dropped.
    Connection AddListener(Callback callback) { return runtime_.Subscribe(std::move(callback)); }
    void RemoveAllListeners() { runtime_.Clear(); }

    // Binds the named operation of target. A fixed argument, when given, is passed to it
    // instead of the event's own.
    void AddPersistentListener(Component* target, std::string method,
                               std::optional<std::any> argument = std::nullopt) {
        persistent_.push_back({Handle<Component>(target), std::move(method), std::move(argument)});
    }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    int RuntimeListenerCount() const { return runtime_.ListenerCount(); }

    // Calls the persistent operations (their targets re-resolved; a destroyed target is
    // skipped), then the callbacks.
    void Invoke(const Args&... args) {
        const auto calls = persistent_;
        for (const PersistentCall& call : calls) {
            Component* target = call.target.Get();
            if (!target)
                continue;
            if (call.argument) {
                target->CallMethod(call.method, &*call.argument);
            } else if constexpr (sizeof...(Args) == 1) {
                const std::any argument(args...);
                target->CallMethod(call.method, &argument);
            } else {
                target->CallMethod(call.method);
            }
        }
        runtime_.Raise(args...);
    }

    void VisitReferences(ReferenceVisitor& visitor) {
        for (PersistentCall& call : persistent_)
            visitor(call.target);
    }

  private:
    struct PersistentCall {
        Handle<Component> target;
        std::string method;
        std::optional<std::any> argument;
    };

    std::vector<PersistentCall> persistent_;
    Event<const Args&...> runtime_;
};

}  // namespace engine

#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace engine {

UiEvent<PointerEventData>& EventTrigger::On(EventTriggerType type) {
    auto it = std::find_if(triggers.begin(), triggers.end(),
                           [type](const Entry& entry) { return entry.eventID == type; });
    if (it != triggers.end())
        return it->callback;
    return triggers.emplace_back(Entry{type, {}}).callback;
}

void EventTrigger::Raise(EventTriggerType type, const PointerEventData& data) {
    // By index: a listener may add entries (a deque keeps the invoked one in place).
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID == type)
            triggers[i].callback.Invoke(data);
    }
}

void EventTrigger::VisitReferences(ReferenceVisitor& visitor) {
    for (Entry& entry : triggers)
        entry.callback.VisitReferences(visitor);
}

}  // namespace engine

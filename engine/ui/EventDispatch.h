#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

// Calls fn on every enabled component of object that implements Handler. The receivers are
// collected first, so a handler may destroy objects or components.
template <typename Handler>
bool ExecuteOn(GameObject* object, const std::function<void(Handler&)>& fn) {
    if (!object)
        return false;
    std::vector<Handle<Component>> receivers;
    for (const auto& c : object->components()) {
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled())
            receivers.emplace_back(c.get());
    }
    for (const Handle<Component>& receiver : receivers) {
        if (Component* c = receiver.Get())
            fn(*dynamic_cast<Handler*>(c));
    }
    return !receivers.empty();
}

// The object itself or its nearest ancestor with an enabled Handler, or nullptr.
template <typename Handler>
GameObject* FindHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parentObject()) {
        for (const auto& c : o->components()) {
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled())
                return o;
        }
    }
    return nullptr;
}

}  // namespace engine

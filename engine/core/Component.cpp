/*
 * Forwards a component's requests to the engine's services and dispatches operations by name.
 * Coroutines and delayed calls go to schedulers reached through engine(), which is null for a
 * component without an object or engine; those requests then do nothing or report failure. Named
 * calls look the method up in the table from Methods(), so a class takes part by overriding that.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/LifeCycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// The shared default for classes without named operations; each lookup in it finds nothing.
const MethodTable& Component::Methods() const {
    static const MethodTable empty;
    return empty;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

Engine* Component::engine() const {
    return gameObject_ ? gameObject_->engine() : nullptr;
}

void Component::SetEnabled(bool value) {
    if (value) {
        LifeCycle::Enable(*this);
    } else {
        LifeCycle::Disable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    // The pointer is tested before it is dereferenced, so a component without an object is simply
    // not active.
    return enabled_ && !destroyed_ && gameObject_ && LifeCycle::IsLive(*gameObject_);
}

long Component::StartCoroutine(Task task) {
    return StartCoroutine(std::string(), std::move(task));
}

// Returns 0 when nothing was started. A non-null engine implies a non-null gameObject_, which is
// why the second test may dereference it; the message has to check again, as it is also reached
// without an object.
long Component::StartCoroutine(std::string name, Task task) {
    Engine* e = engine();
    if (!e || !LifeCycle::IsLive(*gameObject_) || destroyed_) {
        Log::Error("Coroutine " + name + " couldn't be started because the game object '" +
                   (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive");
        return 0;
    }
    return e->coroutines().Start(*this, std::move(name), std::move(task));
}

void Component::StopCoroutine(long id) {
    if (Engine* e = engine())
        e->coroutines().Stop(id);
}

void Component::StopCoroutine(std::string_view name) {
    if (Engine* e = engine())
        e->coroutines().Stop(*this, name);
}

void Component::StopAllCoroutines() {
    if (Engine* e = engine())
        e->coroutines().StopAll(*this);
}

void Component::Invoke(std::string_view method, float delay) {
    // The negative interval stands for a single call.
    InvokeRepeating(method, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
    Engine* e = engine();
    if (!e || destroyed_)
        return;
    // The name is checked when scheduling, so a misspelled one is logged at once and not after the
    // delay. Unlike StartCoroutine, this does not require an active object.
    if (!Methods().Find(method)) {
        Log::Error("Trying to Invoke method: " + std::string(TypeName()) + "." +
                   std::string(method) + " couldn't be called.");
        return;
    }
    e->invokes().Schedule(*this, std::string(method), delay, interval);
}

void Component::CancelInvoke(std::string_view method) {
    if (Engine* e = engine())
        e->invokes().Cancel(*this, method);
}

void Component::CancelInvoke() {
    if (Engine* e = engine())
        e->invokes().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view method) const {
    const Engine* e = engine();
    return e && const_cast<Engine*>(e)->invokes().IsScheduled(*this, method);
}

bool Component::CallMethod(std::string_view method, const std::any* argument) {
    const MethodTable::Entry* entry = Methods().Find(method);
    if (!entry) {
        Log::Error(std::string(TypeName()) + " has no operation " + std::string(method));
        return false;
    }
    // An argument is dropped for an operation that takes none. One that does take an argument gets
    // null if the caller passed nothing.
    entry->call(*this, entry->takesArgument ? argument : nullptr);
    return true;
}

namespace {

// Goes from the start object up to the root, keeping component order within each object. Disabled
// components receive the message too, since only the method table is consulted.
void SendUpwards(const GameObject& start, std::string_view message, const std::any* argument) {
    // Collect receivers first: a handler may destroy or move objects.
    std::vector<Handle<Component>> receivers;
    for (const GameObject* o = &start; o; o = o->parentObject()) {
        for (const auto& c : o->components()) {
            if (c->Methods().Find(message))
                receivers.emplace_back(c.get());
        }
    }
    if (receivers.empty()) {
        Log::Error("SendMessage " + std::string(message) + " has no receiver!");
        return;
    }
    for (auto& receiver : receivers) {
        // An earlier receiver may have destroyed this one, so the handle is tested right before
        // its call.
        if (receiver)
            receiver->CallMethod(message, argument);
    }
}

}  // namespace

void Component::SendMessageUpwards(std::string_view message) const {
    SendUpwards(*gameObject_, message, nullptr);
}

// The by-value argument lives until every receiver has run, and they all get a pointer to this
// same object.
void Component::SendMessageUpwards(std::string_view message, std::any argument) const {
    SendUpwards(*gameObject_, message, &argument);
}

}  // namespace engine

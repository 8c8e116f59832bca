/*
 * Moves components between states held in their awoken_, enabled_, live_ and destroyed_ flags and
 * makes the matching callbacks. Each flag changes before its callback runs, so a callback that
 * re-enters this code finds the step already taken and does not repeat it.
 */
#include "engine/core/LifeCycle.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Lists a parent before its children and includes inactive objects; callers decide what to skip.
void CollectSubtree(GameObject& root, std::vector<Handle<GameObject>>& out) {
    out.emplace_back(&root);
    for (const auto& child : root.children())
        CollectSubtree(*child, out);
}

std::vector<Handle<Component>> ComponentsOf(const GameObject& object) {
    std::vector<Handle<Component>> out;
    for (const auto& c : object.components())
        out.emplace_back(c.get());
    return out;
}

void StopTasks(Component& component) {
    if (Engine* engine = component.engine())
        engine->coroutines().StopAll(component);
}

}  // namespace

bool LifeCycle::IsLive(const GameObject& object) {
    return object.scene() && object.scene()->isLoaded() && object.activeInHierarchy();
}

void LifeCycle::Wake(Component& component) {
    if (component.destroyed_)
        return;
    Handle<Component> self(&component);
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Everything is tested again because Awake may have disabled the component or deactivated its
    // object. A disabled component still gets Awake, but its OnEnable waits for Enable.
    if (self && component.enabled_ && !component.live_ && IsLive(component.gameObject())) {
        component.live_ = true;
        component.OnEnable();
    }
}

void LifeCycle::Activate(GameObject& root) {
    std::vector<Handle<GameObject>> objects;
    CollectSubtree(root, objects);
    for (auto& object : objects) {
        // A callback on an earlier object may have destroyed or deactivated this one since the
        // list was made.
        if (!object || !IsLive(*object))
            continue;
        for (auto& component : ComponentsOf(*object)) {
            if (component && object && IsLive(*object))
                Wake(*component);
        }
    }
}

void LifeCycle::Deactivate(GameObject& root) {
    std::vector<Handle<GameObject>> objects;
    CollectSubtree(root, objects);
    for (auto& object : objects) {
        if (!object)
            continue;
        for (auto& component : ComponentsOf(*object)) {
            if (!component)
                continue;
            // Coroutines stop even for a component that was not live. Delayed calls are not
            // cancelled here; only TearDown does that.
            StopTasks(*component);
            if (component->live_ && !IsLive(*object)) {
                component->live_ = false;
                component->OnDisable();
            }
        }
    }
}

void LifeCycle::TearDown(Component& component) {
    if (component.destroyed_)
        return;
    // Set first, so a second TearDown from inside a callback returns at once.
    component.destroyed_ = true;
    if (component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
    // A component that never had Awake gets no OnDestroy either.
    if (component.awoken_)
        component.OnDestroy();
    // Comes after the callbacks so that coroutines or delayed calls they start are stopped too.
    if (Engine* engine = component.engine()) {
        engine->coroutines().StopAll(component);
        engine->invokes().CancelAll(component);
    }
}

void LifeCycle::TearDown(GameObject& root) {
    std::vector<Handle<GameObject>> objects;
    CollectSubtree(root, objects);
    for (auto& object : objects) {
        if (!object)
            continue;
        object->destroying_ = true;
        for (auto& component : ComponentsOf(*object)) {
            if (component)
                TearDown(*component);
        }
    }
}

void LifeCycle::Enable(Component& component) {
    if (component.enabled_)
        return;
    component.enabled_ = true;
    // On an object that is not live only the flag changes; Activate makes the callbacks later.
    if (IsLive(component.gameObject()))
        Wake(component);
}

void LifeCycle::Disable(Component& component) {
    if (!component.enabled_)
        return;
    component.enabled_ = false;
    if (component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
}

}  // namespace engine

#pragma once

namespace engine {

class Component;
class GameObject;

// The one place that orders life-cycle calls. Walks take a snapshot of handles first, so a
// callback may add, remove, activate or destroy objects while the walk goes on.
class LifeCycle {
  public:
    // The object is active in its hierarchy and its scene is loaded.
    static bool IsLive(const GameObject& object);
    // Awake (once) and OnEnable for a component whose object is live.
    static void Wake(Component& component);
    // After the object became live: wakes every component of its live subtree, parents first.
    static void Activate(GameObject& root);
    // Before or after the object stopped being live: OnDisable for its subtree, and its
    // components' coroutines stop.
    static void Deactivate(GameObject& root);
    // OnDisable, then OnDestroy, for every component of the subtree; their coroutines and
    // delayed calls stop.
    static void TearDown(GameObject& root);
    static void TearDown(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
};

}  // namespace engine

#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class ReferenceVisitor;

// Declares the members every concrete component class needs: its copy for instantiate and
// its type name. Put it first in the class body.
#define ENGINE_COMPONENT(Type)                                    \
  public:                                                         \
    std::unique_ptr<::engine::Component> Clone() const override { \
        return std::make_unique<Type>(*this);                     \
    }                                                             \
    std::string_view TypeName() const override {                  \
        return #Type;                                             \
    }                                                             \
                                                                  \
  private:

// The same for a component that cannot be copied: instantiate logs an error and skips it.
#define ENGINE_COMPONENT_NOT_COPYABLE(Type)                       \
  public:                                                         \
    std::unique_ptr<::engine::Component> Clone() const override { \
        return nullptr;                                           \
    }                                                             \
    std::string_view TypeName() const override {                  \
        return #Type;                                             \
    }                                                             \
                                                                  \
  private:

// A behaviour attached to a scene object. The engine calls the life-cycle hooks in a fixed
// order: Awake when created (or first activated), OnEnable whenever it becomes active and
// enabled, Start once before its first Update, Update and LateUpdate every frame while active
// and enabled, OnDisable when it stops being so, OnDestroy when it is destroyed.
class Component : public Object {
  public:
    Component() = default;
    // A copy belongs to no object yet and has not been through any life-cycle step.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual std::string_view TypeName() const = 0;
    // Operations callable by name (Invoke, SendMessageUpwards, bound button handlers).
    virtual const MethodTable& Methods() const;
    // Hands every handle field to the visitor, so instantiate can remap references that point
    // inside the copied tree.
    virtual void VisitReferences(ReferenceVisitor&) {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // The engine this component's object lives in, or nullptr for a template object.
    Engine* engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in its hierarchy and lives in a loaded scene.
    bool isActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Resumable tasks, owned by this component: they stop when it is destroyed or its object
    // is deactivated. The first step runs within the call. Returns an id for StopCoroutine.
    long StartCoroutine(Task task);
    long StartCoroutine(std::string name, Task task);
    void StopCoroutine(long id);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Calls of this component's own named operations after a delay of game seconds, once or
    // repeating every interval seconds (a zero delay runs in this frame's call step).
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float interval);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    // Delivers a named message to every component of this object and of each ancestor that
    // has an operation of that name; logs an error when nothing handles it.
    void SendMessageUpwards(std::string_view message) const;
    void SendMessageUpwards(std::string_view message, std::any argument) const;
    // Calls a named operation of this component; false (and an error line) when it has none.
    bool CallMethod(std::string_view method, const std::any* argument = nullptr);

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class LifeCycle;
    friend class Instantiator;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

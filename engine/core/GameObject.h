#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;
class Engine;

// A node of the scene graph: a name, a tag, an active flag, a transform, components and
// children. Its parent (or its scene, for a root) owns it. A scene object outside any scene
// is a template: it goes through no life-cycle step until it is copied into a scene.
class GameObject final : public Object {
  public:
    explicit GameObject(std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A template object that belongs to no scene; copy it into a scene with Instantiate.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);
    // A new object at the root of the current engine's active scene.
    static GameObject* Create(std::string name);
    // A new object under parent (world placement of the parent's origin).
    static GameObject* Create(std::string name, Transform* parent);
    // The first object of that name that is active in the loaded scenes, in hierarchy order.
    static GameObject* Find(std::string_view name);

    // The name that Find, scripts and tests look objects up by.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Untagged" unless set.
    const std::string& tag() const { return tag_; }
    // Tags must be in the engine's tag list; an unknown tag is logged and not set.
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // The object's own active flag, whatever its ancestors say.
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    // Sets the own flag; components whose hierarchy state changes are enabled or disabled.
    void SetActive(bool active);

    // Objects marked so are never saved with a scene (run-time helpers).
    bool dontSave() const { return dontSave_; }
    void SetDontSave(bool value) { dontSave_ = value; }

    // Every object has exactly one transform, its first component.
    Transform& transform() const;
    // The scene holding the object, or null for a template.
    Scene* scene() const { return scene_; }
    // The engine of its scene, or null for a template.
    Engine* engine() const;
    // The parent, or null for a root.
    GameObject* parentObject() const { return parent_; }
    // The children in sibling order (later ones draw on top).
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    // Adds a component. On an object active in a loaded scene its Awake and OnEnable run at
    // once, before this returns.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Adds a copy of another object's component, as instantiate does.
    Component* AddComponentCopy(const Component& original);

    // The first component of type T that is not being destroyed, or null.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(*c))
                return t;
        }
        return nullptr;
    }
    // Every such component of type T, in the order they were added.
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(*c))
                out.push_back(t);
        }
        return out;
    }
    // Self first, then children depth-first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    // Every component of type T on the object and its descendants, depth-first.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then each ancestor.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>())
                return t;
        }
        return nullptr;
    }
    // Every component, the transform first, including ones being destroyed.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class LifeCycle;
    friend class Instantiator;

    void Attach(std::unique_ptr<Component> component);
    static bool IsRemoved(const Component& c);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (const auto& child : children_)
            child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool dontSave_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine

/*
 * Builds and changes the object tree, in which a parent owns its children, a scene owns its roots,
 * and a template root has neither parent nor scene. Creating, attaching, switching and reparenting
 * first bring the links and flags to their new state and only then call LifeCycle, so callbacks
 * see the finished tree. SetActive and SetParent compare liveness before and after the change and
 * notify only when it differs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/LifeCycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    // The transform is added directly, not through Attach, and must stay the first component
    // because transform() reads the front of the list.
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children go first so that every handle into the subtree reads null before ours does.
    children_.clear();
    components_.clear();
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

GameObject* GameObject::Create(std::string name) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("No engine to create '" + name + "' in");
        return nullptr;
    }
    return engine->scenes().EnsureActiveScene().CreateRoot(std::move(name));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (!parent)
        return Create(std::move(name));
    GameObject& owner = parent->gameObject();
    auto child = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = child.get();
    raw->parent_ = &owner;
    // Under a template parent this copies a null scene, so engine() returns null for the child as
    // well.
    raw->scene_ = owner.scene_;
    owner.children_.push_back(std::move(child));
    // The child is already linked to its parent, so code run by activation can reach it through
    // the hierarchy.
    if (LifeCycle::IsLive(*raw))
        LifeCycle::Activate(*raw);
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    Engine* engine = Engine::Current();
    return engine ? engine->FindActiveObject(name) : nullptr;
}

void GameObject::SetTag(std::string_view tag) {
    // A template object has no engine of its own, so the current engine's tag list is used. With
    // no engine at all, the tag is accepted unchecked.
    const Engine* e = engine() ? engine() : Engine::Current();
    if (e && !e->HasTag(tag)) {
        Log::Error("Tag: " + std::string(tag) + " is not defined.");
        return;
    }
    tag_ = std::string(tag);
}

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough for false, even when this object's own flag is true.
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_)
            return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Liveness has to be read before the flag changes. If it is the same afterwards, only the flag
    // is updated and no callbacks run.
    const bool wasLive = LifeCycle::IsLive(*this);
    activeSelf_ = active;
    const bool isLive = LifeCycle::IsLive(*this);
    if (!wasLive && isLive)
        LifeCycle::Activate(*this);
    if (wasLive && !isLive)
        LifeCycle::Deactivate(*this);
}

Transform& GameObject::transform() const {
    // The cast needs no check because the constructor puts a Transform first and
    // Engine::DestroyImmediate refuses to remove it.
    return static_cast<Transform&>(*components_.front());
}

Engine* GameObject::engine() const {
    return scene_ ? &scene_->engine() : nullptr;
}

bool GameObject::IsRemoved(const Component& c) {
    return c.destroyed_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    // Wake comes after the component is in the list and knows its object, so its callbacks can use
    // both.
    if (LifeCycle::IsLive(*this))
        LifeCycle::Wake(c);
}

Component* GameObject::AddComponentCopy(const Component& original) {
    std::unique_ptr<Component> copy = original.Clone();
    if (!copy) {
        Log::Error("Component " + std::string(original.TypeName()) + " cannot be copied");
        return nullptr;
    }
    Component* raw = copy.get();
    Attach(std::move(copy));
    return raw;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == self.parent_)
        return;
    // Placed under its own descendant, the object would end up owning itself through its children,
    // cut off from the scene's roots.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot make '" + self.name() + "' a child of its own descendant");
        return;
    }
    // With no new parent, the object becomes a root of the scene it is already in.
    Scene* scene = target ? target->scene_ : self.scene_;
    if (!self.parent_ && !self.scene_) {
        Log::Error("A template object cannot be moved into a hierarchy; instantiate it instead");
        return;
    }
    if (!scene) {
        Log::Error("Cannot move '" + self.name() + "' under a template object");
        return;
    }
    // The world values are read before relinking, because afterwards they would be computed from
    // the new parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasLive = LifeCycle::IsLive(self);

    auto& from = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
    auto it =
        std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == &self; });
    // The local pointer owns the object between the two lists. The object itself does not move in
    // memory, so self and handles to it stay valid.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    auto& to = target ? target->children_ : scene->roots_;
    to.push_back(std::move(owned));
    self.parent_ = target;
    // The whole subtree takes the new scene, since each object finds its engine through its own
    // scene pointer.
    std::vector<GameObject*> stack{&self};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = scene;
        for (const auto& child : o->children_)
            stack.push_back(child.get());
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Transform* up = parent();
        const Vector3 parentScale = up ? up->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. A parent scale of
        // 0 gives 0, which avoids dividing by zero.
        auto safe = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
        localScale_ = {safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y),
                       safe(worldScale.z, parentScale.z)};
    }
    // This comes last so that callbacks see the new parent, scene and placement. A move between
    // two live places calls neither method.
    const bool isLive = LifeCycle::IsLive(self);
    if (!wasLive && isLive)
        LifeCycle::Activate(self);
    if (wasLive && !isLive)
        LifeCycle::Deactivate(self);
}

}  // namespace engine

/*
 * Copies an object tree in separate passes: Copy clones objects and components and records each
 * original with its copy, Remap then rewrites references through that record, and Place hangs the
 * finished tree in a scene. Both Instantiate overloads go through Make, which activates the copy
 * last, so Awake already sees the final references, parent and placement. The record of pairs
 * lasts for one Make call.
 */
#include "engine/core/Instantiate.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/LifeCycle.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"

namespace engine {

class Instantiator {
  public:
    std::unique_ptr<GameObject> Copy(const GameObject& original) {
        auto copy = std::make_unique<GameObject>(original.name());
        copy->tag_ = original.tag_;
        copy->activeSelf_ = original.activeSelf_;
        copy->dontSave_ = original.dontSave_;
        copies_[&original] = copy.get();
        const Transform& from = original.transform();
        Transform& to = copy->transform();
        to.SetLocalPosition(from.localPosition());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
        copies_[&from] = &to;
        // The transform in slot 0 exists as soon as the copy is constructed and got its values
        // above; starting at 0 would give the copy a second one.
        for (std::size_t i = 1; i < original.components_.size(); ++i) {
            const Component& c = *original.components_[i];
            if (c.destroyed_)
                continue;
            std::unique_ptr<Component> clone = c.Clone();
            // A component that cannot be cloned does not stop the copy. It never enters copies_,
            // so references to it have no replacement in Remap.
            if (!clone) {
                Log::Error("Component " + std::string(c.TypeName()) + " of '" + original.name() +
                           "' cannot be copied and was left out");
                continue;
            }
            // The clone goes straight into components_ instead of through AddComponent, so its
            // owner must be set by hand and nothing wakes it yet.
            clone->gameObject_ = copy.get();
            copies_[&c] = clone.get();
            copy->components_.push_back(std::move(clone));
        }
        for (const auto& child : original.children_) {
            auto childCopy = Copy(*child);
            childCopy->parent_ = copy.get();
            copy->children_.push_back(std::move(childCopy));
        }
        return copy;
    }

    // Must run after Copy has returned for the root: a component may refer to an object later in
    // the tree, whose pair is recorded only when the walk reaches it.
    void Remap(GameObject& root) {
        ReferenceVisitor visitor(copies_);
        for (const auto& c : root.components_)
            c->VisitReferences(visitor);
        for (const auto& child : root.children_)
            Remap(*child);
    }

    // Each object stores its own scene pointer, so the whole subtree has to be updated and not
    // just its root.
    static void SetScene(GameObject& root, Scene* scene) {
        root.scene_ = scene;
        for (const auto& child : root.children_)
            SetScene(*child, scene);
    }

    // On either error path the unique_ptr still owns the copy, so the tree is freed on return and
    // the caller gets null. On success the parent or the scene takes ownership and raw stays
    // valid.
    static GameObject* Place(std::unique_ptr<GameObject> copy, Transform* parent) {
        GameObject* raw = copy.get();
        if (parent) {
            GameObject& owner = parent->gameObject();
            if (!owner.scene_) {
                Log::Error("Cannot instantiate under a template object");
                return nullptr;
            }
            raw->parent_ = &owner;
            SetScene(*raw, owner.scene_);
            owner.children_.push_back(std::move(copy));
        } else {
            Engine* engine = Engine::Current();
            if (!engine) {
                Log::Error("No engine to instantiate '" + raw->name() + "' in");
                return nullptr;
            }
            Scene& scene = engine->scenes().EnsureActiveScene();
            SetScene(*raw, &scene);
            scene.roots_.push_back(std::move(copy));
        }
        return raw;
    }

  private:
    std::unordered_map<const Object*, Object*> copies_;
};

namespace {

GameObject* Make(const GameObject& original, Transform* parent, Placement placement,
                 const Vector3* position, const Quaternion* rotation) {
    const Transform& from = original.transform();
    const Vector3 worldPos = position ? *position : from.position();
    const Quaternion worldRot = rotation ? *rotation : from.rotation();
    Instantiator instantiator;
    // The copy is complete before it is placed, so original's own transform may serve as parent
    // without the copy containing itself.
    auto copy = instantiator.Copy(original);
    instantiator.Remap(*copy);
    GameObject* raw = Instantiator::Place(std::move(copy), parent);
    if (!raw)
        return nullptr;
    // Take an original at world x = 11, local x = 1, and a new unrotated, unscaled parent at x =
    // 5. KeepLocal leaves the copy at world x = 6, while KeepWorld moves it back to 11. Only
    // position and rotation are restored; the local scale stays the original's, so the world scale
    // follows the new parent.
    if (placement == Placement::KeepWorld || position) {
        raw->transform().SetPosition(worldPos);
        raw->transform().SetRotation(worldRot);
    }
    // An inactive copy, or one under an inactive parent, gets no callbacks here.
    if (LifeCycle::IsLive(*raw))
        LifeCycle::Activate(*raw);
    return raw;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent, Placement placement) {
    return Make(original, parent, placement, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return Make(original, parent, Placement::KeepWorld, &position, &rotation);
}

}  // namespace engine

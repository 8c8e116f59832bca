#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace app::scene_objects {

// Small helpers over the activity scene's optional references: an absent object is skipped.

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

inline bool IsShown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

inline engine::GameObject* ChildOf(engine::GameObject* parent, int index) {
    if (!parent || index < 0 || index >= static_cast<int>(parent->children().size()))
        return nullptr;
    return parent->children()[static_cast<std::size_t>(index)].get();
}

// World position with the interface laid out first, so it holds before the first draw.
inline engine::Vector3 WorldPosition(engine::GameObject* object) {
    if (!object)
        return {};
    if (auto* rect = object->GetComponent<engine::RectTransform>())
        rect->RefreshChain();
    return object->transform().position();
}

inline void PlaceAt(engine::GameObject* object, engine::Vector3 world) {
    if (object)
        object->transform().SetPosition(world);
}

// Enables or disables every component of type T on the object.
template <typename T>
void SetComponentsEnabled(engine::GameObject& object, bool enabled) {
    for (T* component : object.GetComponents<T>())
        component->SetEnabled(enabled);
}

// Destroys every child of parent whose tag is not "Trash" (at the end of the frame).
inline void DestroyChildrenExceptTrash(engine::GameObject* parent) {
    if (!parent || !parent->engine())
        return;
    for (const auto& child : parent->children()) {
        if (!child->CompareTag("Trash"))
            parent->engine()->Destroy(child.get());
    }
}

}  // namespace app::scene_objects

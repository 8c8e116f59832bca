#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

enum class Placement {
    KeepLocal,  // the copy takes the original's local values under its new parent
    KeepWorld,  // the copy keeps the original's world placement
};

// Copies a scene object or template with its whole subtree and components into the loaded
// scenes: under parent, or at the root of the active scene when parent is null. Handles
// inside the copies that point into the original tree are remapped to the copies; other
// handles stay. The copy wakes up at once when it is active.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        Placement placement = Placement::KeepLocal);
// The same, placed at a world position and rotation.
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine

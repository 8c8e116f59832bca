#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

// The id that groups every tween of one object or component.
inline TweenTargetId TweenIdOf(const Object& object) {
    return static_cast<TweenTargetId>(reinterpret_cast<std::uintptr_t>(&object));
}

// Tween targets on a transform; they die with it.
TweenTarget<Vector3> LocalScaleTarget(Transform& transform);
// Rotation about z in degrees (local Euler z).
TweenTarget<float> RotationZTarget(Transform& transform);
TweenTarget<float> PositionXTarget(Transform& transform);
TweenTarget<float> PositionYTarget(Transform& transform);
TweenTarget<Vector3> LocalPositionTarget(Transform& transform);

// Builds a target from a component handle and accessors that take the live component.
template <typename T, typename C, typename Get, typename Set>
TweenTarget<T> MakeTarget(C& component, Get get, Set set) {
    Handle<C> handle(&component);
    return TweenTarget<T>(
        TweenIdOf(component), [handle, get] { return get(*handle.Get()); },
        [handle, set](const T& v) { set(*handle.Get(), v); },
        [handle] { return static_cast<bool>(handle); });
}

}  // namespace engine

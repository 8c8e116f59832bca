/*
 * Wraps single transform properties as tween targets through MakeTarget, which takes the group id
 * from the transform's address. Tweens on different properties of one transform therefore share a
 * group and are killed together.
 */
#include "engine/tween/TransformTweens.h"

namespace engine {

TweenTarget<Vector3> LocalScaleTarget(Transform& transform) {
    return MakeTarget<Vector3>(
        transform, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

// The angle is tweened as a plain number: from 350 to 10 it turns back through 180 instead of
// crossing 360.
TweenTarget<float> RotationZTarget(Transform& transform) {
    return MakeTarget<float>(
        transform, [](Transform& t) { return t.localEulerAngles().z; },
        [](Transform& t, const float& z) {
            const Vector3 e = t.localEulerAngles();
            t.SetLocalEulerAngles({e.x, e.y, z});
        });
}

TweenTarget<float> PositionXTarget(Transform& transform) {
    return MakeTarget<float>(
        transform, [](Transform& t) { return t.position().x; },
        [](Transform& t, const float& x) {
            // Keeps the current y and z, so an x tween and a y tween can move one transform
            // together.
            const Vector3 p = t.position();
            t.SetPosition({x, p.y, p.z});
        });
}

TweenTarget<float> PositionYTarget(Transform& transform) {
    return MakeTarget<float>(
        transform, [](Transform& t) { return t.position().y; },
        [](Transform& t, const float& y) {
            const Vector3 p = t.position();
            t.SetPosition({p.x, y, p.z});
        });
}

TweenTarget<Vector3> LocalPositionTarget(Transform& transform) {
    return MakeTarget<Vector3>(
        transform, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

}  // namespace engine

/*
 * Intersects a ray with a flat rectangle and gives its outline, both by going through the object's
 * transform. The ray is moved into local space, where the rectangle lies on z = 0 and the test is
 * a division and two comparisons.
 */
#include "engine/ui/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

std::optional<float> BoxCollider2D::Raycast(Vector3 origin, Vector3 direction) const {
    const Transform& t = transform();
    const Vector3 o = t.InverseTransformPoint(origin);
    const Vector3 d = t.InverseTransformVector(direction);
    if (std::abs(d.z) < 1e-6f)
        return std::nullopt;  // the ray runs along the plane
    const float along = -o.z / d.z;
    if (along < 0.0f)
        return std::nullopt;
    const Vector3 p = o + d * along;
    if (std::abs(p.x - center.x) > size.x * 0.5f || std::abs(p.y - center.y) > size.y * 0.5f)
        return std::nullopt;
    // along counts multiples of direction, so its length turns it into a distance: along 3 with a
    // direction of length 2 gives 6.
    return along * direction.Magnitude();
}

std::vector<Vector3> BoxCollider2D::WorldCorners() const {
    const Transform& t = transform();
    const Vector2 h = size * 0.5f;
    return {t.TransformPoint({center.x - h.x, center.y - h.y, 0}),
            t.TransformPoint({center.x + h.x, center.y - h.y, 0}),
            t.TransformPoint({center.x + h.x, center.y + h.y, 0}),
            t.TransformPoint({center.x - h.x, center.y + h.y, 0})};
}

}  // namespace engine

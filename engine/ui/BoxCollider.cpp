/*
 * Tests a ray against an oriented box by working in the transform's local space, and lists the
 * box's world corners.
 */
#include "engine/ui/BoxCollider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

std::optional<float> BoxCollider::Raycast(Vector3 origin, Vector3 direction) const {
    const Transform& t = transform();
    const Vector3 o = t.InverseTransformPoint(origin) - center;
    const Vector3 d = t.InverseTransformVector(direction);
    const std::array<float, 3> os{o.x, o.y, o.z};
    const std::array<float, 3> ds{d.x, d.y, d.z};
    const std::array<float, 3> half{size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
    // The ray is in the box while it is between the faces on all three axes, so each axis narrows
    // [enter, exit]. Starting at 0 rejects a box behind the origin and gives distance 0 for an
    // origin inside.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: the ray can't cross them, so it hits only if it starts
        // between them.
        if (std::abs(ds[axis]) < 1e-9f) {
            if (std::abs(os[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        float a = (-half[axis] - os[axis]) / ds[axis];
        float b = (half[axis] - os[axis]) / ds[axis];
        if (a > b)
            std::swap(a, b);
        enter = std::max(enter, a);
        exit = std::min(exit, b);
        if (enter > exit)
            return std::nullopt;
    }
    // enter counts in lengths of direction: 3 with direction (0, 0, 2) gives 6.
    return enter * direction.Magnitude();
}

std::vector<Vector3> BoxCollider::WorldCorners() const {
    const Transform& t = transform();
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the side on x, y and z: 5 gives +x, -y, +z.
        const Vector3 local{center.x + size.x * ((i & 1) ? 0.5f : -0.5f),
                            center.y + size.y * ((i & 2) ? 0.5f : -0.5f),
                            center.z + size.z * ((i & 4) ? 0.5f : -0.5f)};
        corners.push_back(t.TransformPoint(local));
    }
    return corners;
}

}  // namespace engine

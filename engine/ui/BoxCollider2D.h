#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/TouchShape.h"

namespace engine {

// A rectangle in the object's local x-y plane, size and center in local units.
class BoxCollider2D : public TouchShape {
    ENGINE_COMPONENT(BoxCollider2D)

  public:
    Vector2 size{1.0f, 1.0f};
    Vector2 center;

    std::optional<float> Raycast(Vector3 origin, Vector3 direction) const override;
    std::vector<Vector3> WorldCorners() const override;
};

}  // namespace engine

#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/TouchShape.h"

namespace engine {

// A box in the object's local space, size and center in local units.
class BoxCollider : public TouchShape {
    ENGINE_COMPONENT(BoxCollider)

  public:
    Vector3 size{1.0f, 1.0f, 1.0f};
    Vector3 center;

    std::optional<float> Raycast(Vector3 origin, Vector3 direction) const override;
    std::vector<Vector3> WorldCorners() const override;
};

}  // namespace engine

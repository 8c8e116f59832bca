#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// A shape on a world object that makes presses on it reach its components' pointer
// handlers: the event system casts a ray from the camera through the press point.
class TouchShape : public Component {
  public:
    // Distance along the world ray (origin + t * direction, t >= 0) to the shape, or
    // nullopt when the ray misses it.
    virtual std::optional<float> Raycast(Vector3 origin, Vector3 direction) const = 0;
    // The shape's corners in world space.
    virtual std::vector<Vector3> WorldCorners() const = 0;
};

}  // namespace engine

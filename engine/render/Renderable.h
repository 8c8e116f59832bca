#pragma once

#include "engine/core/Component.h"

namespace engine {

class Camera;
struct DrawList;

// A component that draws: world sprites, lines, particles and interface canvases. Cameras
// collect the active ones in (sortingOrder, hierarchy) order.
class Renderable : public Component {
  public:
    int sortingOrder = 0;
    virtual void Collect(const Camera& camera, DrawList& out) const = 0;
};

}  // namespace engine

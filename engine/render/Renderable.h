#pragma once

#include "engine/core/Component.h"

namespace engine {

class Camera;
class GameObject;
struct DrawList;

// A component that draws: world sprites, lines, particles and interface canvases. Cameras
// collect the active ones in (sortingOrder, hierarchy) order.
class Renderable : public Component {
  public:
    int sortingOrder = 0;
    virtual void Collect(const Camera& camera, DrawList& out) const = 0;
    // Adds only what this renderable draws of root's subtree (root included). By default that
    // is everything when its own object lies in the subtree and nothing otherwise; a
    // renderable that draws other objects' parts (a canvas) picks those of the subtree.
    virtual void CollectWithin(const Camera& camera, const GameObject& root, DrawList& out) const;

  protected:
    // Whether this renderable's object is root or lies below it.
    bool LiesWithin(const GameObject& root) const;
};

}  // namespace engine

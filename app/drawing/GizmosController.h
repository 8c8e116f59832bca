#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandlers.h"

namespace app {

// Lets a finger or the mouse drag its object in world space at the object's own depth,
// keeping the offset between the object and the grab point. It hears presses through a
// touch shape on its object.
class GizmosController : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler {
    ENGINE_COMPONENT(GizmosController)

  public:
    // The object's screen position at the grab; its depth holds for the whole drag.
    engine::Vector3 screenPoint;
    // Object position minus the grab point, in world space.
    engine::Vector3 offset;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;

  private:
    engine::Vector3 WorldUnder(engine::Vector2 pointer) const;
};

}  // namespace app

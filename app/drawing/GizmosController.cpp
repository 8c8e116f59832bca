/*
 * Stores the object's screen depth and its gap to the pointer on a press, then adds that gap to
 * the pointer's world position on each drag.
 */
#include "app/drawing/GizmosController.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace app {

void GizmosController::OnPointerDown(const engine::PointerEventData& data) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    const engine::Vector3 position = transform().position();
    // Must be set before WorldUnder runs, which takes its depth from here.
    screenPoint = camera->WorldToScreenPoint(position);
    offset = position - WorldUnder(data.position);
}

void GizmosController::OnDrag(const engine::PointerEventData& data) {
    if (engine::Camera::main())
        transform().SetPosition(WorldUnder(data.position) + offset);
}

// Dereferences the main camera unchecked, so callers test for it first.
engine::Vector3 GizmosController::WorldUnder(engine::Vector2 pointer) const {
    return engine::Camera::main()->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint.z});
}

}  // namespace app

/*
 * Moves its object vertically with the pointer and reports the release to the activity. BeginPress
 * fixes the grip from which OnDrag works; FinishPress ends the gesture, called from OnPointerUp
 * or, when the press went to another object, from OnEndDrag.
 */
#include "app/activity/SwipeDownDrag.h"

#include "app/activity/ActivityController.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace app {

void SwipeDownDrag::OnPointerDown(const engine::PointerEventData& data) {
    LogPress();
    BeginPress(data.position.y);
}

void SwipeDownDrag::OnBeginDrag(const engine::PointerEventData& data) {
    dragWithoutPress = data.pointerPress.Get() != &gameObject();
    // The pointer may have moved on by the time a drag begins, so the grip is taken from the press
    // position.
    if (dragWithoutPress)
        BeginPress(data.pressPosition.y);
}

// Combines the object's own screen x and depth with the pointer's y, so only vertical movement
// counts; offset keeps the object from jumping to the pointer.
void SwipeDownDrag::BeginPress(float pointerY) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    const engine::Vector3 position = transform().position();
    screenPoint = camera->WorldToScreenPoint(position);
    offset = position - camera->ScreenToWorldPoint({screenPoint.x, pointerY, screenPoint.z});
}

void SwipeDownDrag::OnDrag(const engine::PointerEventData& data) {
    LogDrag(data.position.y);
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    const engine::Vector3 q{screenPoint.x, data.position.y, screenPoint.z};
    // With the object at screen y 400 at the press, a pointer at 374 moves it and one at 375 does
    // not.
    if (q.y < screenPoint.y - kThresholdPixels) {
        transform().SetPosition(camera->ScreenToWorldPoint(q) + offset);
        swipedDown = true;
    }
}

void SwipeDownDrag::OnEndDrag(const engine::PointerEventData&) {
    if (dragWithoutPress) {
        dragWithoutPress = false;
        FinishPress();
    }
}

void SwipeDownDrag::OnPointerUp(const engine::PointerEventData&) {
    FinishPress();
}

void SwipeDownDrag::FinishPress() {
    if (!swipedDown)
        return;
    engine::Log::Info("swipedown");
    if (ActivityController* controller = activity.Get())
        controller->CloseChat();
}

void SwipeDownDrag::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(activity);
}

}  // namespace app

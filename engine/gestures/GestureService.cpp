/*
 * Connects the gesture host to the engine: the Gestures stage passes it the current touches and
 * game time, and its raycasts go to the event system. BindToObject limits a recognizer to one
 * object through its region test.
 */
#include "engine/gestures/GestureService.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQueries.h"

namespace engine {
namespace {

// Interface elements front to back, then touch shapes nearest first; nothing without an
// event system.
std::vector<RaycastResult> RaycastElementsAndShapes(const Engine& engine, Vector2 point) {
    const auto* events = engine.FindService<EventSystem>();
    if (events == nullptr)
        return {};
    std::vector<RaycastResult> hits = events->RaycastAll(point);
    std::vector<RaycastResult> shapes = events->RaycastTouchShapes(point);
    std::move(shapes.begin(), shapes.end(), std::back_inserter(hits));
    return hits;
}

}  // namespace

GestureService::GestureService(Engine& engine)
    : stage_(engine.OnStage(FrameStage::Gestures, [this, &engine] {
          host_.Update(engine.GetService<Input>().touches(),
                       static_cast<float>(engine.time().time));
      })) {
    // The event system is looked up on each raycast, so it may appear after this service does.
    host_.raycast = [&engine](Vector2 point) { return RaycastElementsAndShapes(engine, point); };
}

GestureService* FindGestureService(const Component& component) {
    const Engine* engine = component.engine();
    return engine ? engine->FindService<GestureService>() : nullptr;
}

void BindToObject(GestureRecognizer& gesture, const GameObject& object) {
    Handle<GameObject> target(const_cast<GameObject*>(&object));
    // Replaces any region set before. The handle is resolved for each new touch, and an object
    // that is gone, inactive or without a screen rectangle accepts none.
    gesture.region = [target](Vector2 point) {
        const GameObject* o = target.Get();
        if (!o || !o->activeInHierarchy())
            return false;
        const std::optional<Rect> rect = ScreenRect(*o);
        return rect && rect->Contains(point);
    };
}

}  // namespace engine

#include "engine/gestures/GestureService.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiQueries.h"

namespace engine {

GestureService::GestureService(Engine& engine)
    : stage_(engine.OnStage(FrameStage::Gestures, [this, &engine] {
          host_.Update(engine.GetService<Input>().touches(),
                       static_cast<float>(engine.time().time));
      })) {}

bool GestureService::HasInstance() {
    const Engine* engine = Engine::Current();
    return engine && engine->FindService<GestureService>() != nullptr;
}

GestureService& Gestures() {
    return Engine::Current()->GetService<GestureService>();
}

void BindToObject(GestureRecognizer& gesture, const GameObject& object) {
    Handle<GameObject> target(const_cast<GameObject*>(&object));
    gesture.region = [target](Vector2 point) {
        const GameObject* o = target.Get();
        if (!o || !o->activeInHierarchy())
            return false;
        const std::optional<Rect> rect = ScreenRect(*o);
        return rect && rect->Contains(point);
    };
}

}  // namespace engine

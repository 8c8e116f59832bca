#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/gestures/GestureHost.h"

namespace engine {

class Component;
class Engine;
class GameObject;

// The engine's gesture host: fed with the frame's touches in the gestures step, after the
// event system and before updates; its recognizers' hits come from the event system's
// raycasts (elements, then touch shapes).
class GestureService {
  public:
    explicit GestureService(Engine& engine);

    GestureHost& host() { return host_; }
    void AddGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
        host_.AddGesture(gesture);
    }
    void RemoveGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
        host_.RemoveGesture(gesture);
    }

  private:
    GestureHost host_;
    Connection stage_;
};

// The gesture service of the component's engine; null when its object is in no scene or
// the engine has not made one (removing recognizers then has nothing to do).
GestureService* FindGestureService(const Component& component);

// Lets the recognizer see only touches that begin over the object (its screen rectangle).
void BindToObject(GestureRecognizer& gesture, const GameObject& object);

}  // namespace engine

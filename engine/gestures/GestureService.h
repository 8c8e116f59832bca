#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/gestures/GestureHost.h"

namespace engine {

class Engine;
class GameObject;

// The engine's gesture host: fed with the frame's touches in the gestures step, after the
// event system and before updates.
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

    // Whether the current engine has created its gesture host.
    static bool HasInstance();

  private:
    GestureHost host_;
    Connection stage_;
};

// The current engine's gesture service, created on first use.
GestureService& Gestures();

// Lets the recognizer see only touches that begin over the object (its screen rectangle).
void BindToObject(GestureRecognizer& gesture, const GameObject& object);

}  // namespace engine

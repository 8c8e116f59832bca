#pragma once

#include "engine/core/Event.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Engine;

// The engine's tween service: one TweenManager moved on in the Tweens step of every frame,
// after updates, coroutines and delayed calls.
class Tweens {
  public:
    explicit Tweens(Engine& engine);

    TweenManager& manager() { return manager_; }

  private:
    TweenManager manager_;
    Connection stage_;
};

// The current engine's tween manager.
TweenManager& TweenService();

}  // namespace engine

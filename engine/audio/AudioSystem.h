#pragma once

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/core/Event.h"

namespace engine {

class Engine;

// The engine's audio service: holds the platform's mixer (a null mixer that keeps time
// until the platform sets one) and moves it on by each frame's game time.
class AudioSystem {
  public:
    explicit AudioSystem(Engine& engine);

    void SetMixer(std::shared_ptr<Mixer> mixer);
    const std::shared_ptr<Mixer>& mixer() const { return mixer_; }

  private:
    Engine& engine_;
    std::shared_ptr<Mixer> mixer_;
    Connection frameEnd_;
};

}  // namespace engine

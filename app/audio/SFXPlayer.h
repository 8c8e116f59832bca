#pragma once

#include <string_view>

#include "app/util/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSourceComponent;
}

namespace app {

// One-shot effects on a single audio source, without callbacks or events.
class SFXPlayer : public Singleton<SFXPlayer> {
    ENGINE_COMPONENT(SFXPlayer)

  public:
    void PlaySFX(engine::AudioClipPtr clip, float volume);
    // A missing clip plays nothing.
    void PlaySFX(std::string_view resourceURI, float volume);

  protected:
    // Takes the object's audio source, adding one when the player was created on first use.
    void Awake() override;

  private:
    engine::Handle<engine::AudioSourceComponent> _source;
};

}  // namespace app

/*
 * Plays effects through one audio source, which Awake finds or adds and keeps in _source for both
 * PlaySFX overloads.
 */
#include "app/audio/SFXPlayer.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Engine.h"

namespace app {

void SFXPlayer::Awake() {
    auto* source = GetComponent<engine::AudioSourceComponent>();
    if (!source)
        source = gameObject().AddComponent<engine::AudioSourceComponent>();
    _source = source;
}

void SFXPlayer::PlaySFX(engine::AudioClipPtr clip, float volume) {
    if (clip && _source)
        _source->PlayOneShot(std::move(clip), volume);
}

// A failed load gives a null clip, which the other overload ignores.
void SFXPlayer::PlaySFX(std::string_view resourceURI, float volume) {
    PlaySFX(engine::Engine::Current()->GetService<engine::Resources>().LoadAudioClip(resourceURI),
            volume);
}

}  // namespace app

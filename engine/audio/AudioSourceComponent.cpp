/*
 * Plays a source through the engine's audio service, fetching the mixer again before each play so
 * that one replaced in the meantime is picked up.
 */
#include "engine/audio/AudioSourceComponent.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

// The source itself cannot be copied, so its settings are carried over one by one. The copy has no
// mixer until it awakes or plays.
AudioSourceComponent::AudioSourceComponent(const AudioSourceComponent& other)
    : Component(other), playOnAwake(other.playOnAwake) {
    source_.SetClip(other.source_.Clip());
    source_.SetVolume(other.source_.Volume());
    source_.SetLoop(other.source_.Loop());
}

void AudioSourceComponent::ConnectMixer() {
    // Without an engine the source keeps the mixer it had, if any.
    if (Engine* e = engine())
        source_.SetMixer(e->GetService<AudioSystem>().mixer());
}

void AudioSourceComponent::Awake() {
    ConnectMixer();
    if (playOnAwake)
        Play();
}

void AudioSourceComponent::Play() {
    ConnectMixer();
    source_.Play();
}

void AudioSourceComponent::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    ConnectMixer();
    source_.PlayOneShot(std::move(clip), volumeScale);
}

}  // namespace engine

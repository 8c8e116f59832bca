#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace engine {

// An audio source on a scene object, playing through the engine's mixer. A copy takes the
// clip and volume, not what is playing.
class AudioSourceComponent : public Component {
    ENGINE_COMPONENT(AudioSourceComponent)

  public:
    AudioSourceComponent() = default;
    AudioSourceComponent(const AudioSourceComponent& other);

    bool playOnAwake = false;

    const AudioClipPtr& clip() const { return source_.Clip(); }
    void SetClip(AudioClipPtr clip) { source_.SetClip(std::move(clip)); }
    float volume() const { return source_.Volume(); }
    void SetVolume(float v) { source_.SetVolume(v); }
    void SetLoop(bool loop) { source_.SetLoop(loop ? Looping::Loop : Looping::Once); }

    void Play();
    void Stop() { source_.Stop(); }
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    bool isPlaying() const { return source_.IsPlaying(); }
    double time() const { return source_.Time(); }

  protected:
    void Awake() override;
    void OnDestroy() override { source_.Stop(); }

  private:
    void ConnectMixer();
    AudioSource source_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

// Something that plays sound: a current clip with its volume and looping, played from the
// start by Play, plus any number of overlapping one-shots. The voices live in a mixer; a
// source whose mixer is gone (or never set) plays nothing and reports nothing playing.
// Destroying a source stops its voices.
class AudioSource {
  public:
    explicit AudioSource(std::weak_ptr<Mixer> mixer = {});
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;

    void SetMixer(std::weak_ptr<Mixer> mixer);

    const AudioClipPtr& Clip() const { return clip_; }
    // Changing the clip does not touch what is already playing; the next Play uses it.
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    // Clamped to 0..1; applies at once to the clip playing from Play.
    void SetVolume(float volume);
    Looping Loop() const { return looping_; }
    void SetLoop(Looping looping);

    // Plays the current clip from its start, replacing a clip started by an earlier Play.
    // One-shots play on. Nothing happens without a clip.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Plays clip once at Volume() * volumeScale, overlapping everything else.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    // True while the clip started by Play or any one-shot is still sounding.
    bool IsPlaying() const;
    // Seconds into the clip started by Play; 0 when it is not playing.
    double Time() const;

  private:
    void ForgetEndedOneShots(const Mixer& mixer);
    void StopVoices();

    std::weak_ptr<Mixer> mixer_;
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    Looping looping_ = Looping::Once;
    VoiceId voice_ = kNoVoice;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// Names one playing instance of a clip inside a mixer. 0 is never a voice.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

enum class Looping { Once, Loop };

struct VoiceStart {
    AudioClipPtr clip;
    float volume = 1.0f;
    Looping looping = Looping::Once;
};

// What an audio backend implements. Voices run on game time: Advance is called once a frame
// with that frame's delta, and a voice that is not looping ends when its clip's length has
// passed. Asking about a voice that has ended or never existed is harmless.
class Mixer {
  public:
    virtual ~Mixer() = default;

    // Starts a voice at the beginning of the clip; kNoVoice when the clip is missing.
    virtual VoiceId StartVoice(VoiceStart start) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void SetVoiceLooping(VoiceId voice, Looping looping) = 0;
    virtual bool IsVoicePlaying(VoiceId voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not playing.
    virtual double VoiceTime(VoiceId voice) const = 0;
    // Moves every playing voice on by deltaSeconds of game time.
    virtual void Advance(double deltaSeconds) = 0;
};

}  // namespace engine

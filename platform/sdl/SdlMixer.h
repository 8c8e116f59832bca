#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/Mixer.h"
#include "engine/audio/VoiceSet.h"
#include "engine/core/Result.h"
#include "platform/sdl/VoiceMixing.h"

namespace platform {

// Plays voices on the default SDL audio device. Which voices play, and when each ends, follows
// game time (Advance), as with every mixer; the device's callback thread mixes what plays.
class SdlMixer final : public engine::Mixer {
  public:
    static engine::Result<std::unique_ptr<SdlMixer>> Open();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    engine::VoiceId StartVoice(engine::VoiceStart start) override;
    void StopVoice(engine::VoiceId voice) override;
    void SetVoiceVolume(engine::VoiceId voice, float volume) override;
    void SetVoiceLooping(engine::VoiceId voice, engine::Looping looping) override;
    bool IsVoicePlaying(engine::VoiceId voice) const override;
    double VoiceTime(engine::VoiceId voice) const override;
    void Advance(double deltaSeconds) override;

    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }

  private:
    struct Playback {
        engine::AudioClipPtr clip;
        float volume;
        engine::Looping looping;
        VoiceCursor cursor;
    };

    SdlMixer() = default;
    static void Callback(void* self, Uint8* stream, int bytes);
    void Mix(std::span<float> out);

    mutable std::mutex mutex_;  // the device thread mixes while the main thread changes voices
    engine::VoiceSet voices_;
    std::map<engine::VoiceId, Playback> playbacks_;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 0;
    int channels_ = 0;
};

}  // namespace platform

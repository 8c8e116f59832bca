#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/audio/Mixer.h"
#include "engine/audio/VoiceSet.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Result.h"

namespace engine {

// A mixer with no device: voices keep game time and end when their clips have passed, so
// everything that waits on audio behaves as it would with sound. For tests it can write what
// it would have played to a 16-bit stereo WAV file.
class NullMixer final : public Mixer {
  public:
    NullMixer() = default;
    ~NullMixer() override;

    VoiceId StartVoice(VoiceStart start) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoiceLooping(VoiceId voice, Looping looping) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    double VoiceTime(VoiceId voice) const override;
    void Advance(double deltaSeconds) override;

    int PlayingCount() const { return voices_.PlayingCount(); }

    // Mixes every later Advance into the file, nearest-sample resampled to sampleRate.
    Status StartRecording(const std::filesystem::path& path, int sampleRate = 22050);
    // Completes the file. Also done when the mixer is destroyed.
    Status FinishRecording();

  private:
    void Render(double deltaSeconds);

    VoiceSet voices_;
    std::optional<WavWriter> recording_;
    double recordedSeconds_ = 0.0;
    std::int64_t recordedFrames_ = 0;
};

}  // namespace engine

#pragma once

#include <functional>
#include <map>

#include "engine/audio/Mixer.h"

namespace engine {

// The bookkeeping every mixer shares: which voices play, where each one is in its clip, and
// when it ends. Not thread-safe; a backend that mixes on another thread guards it.
class VoiceSet {
  public:
    struct Voice {
        AudioClipPtr clip;
        float volume = 1.0f;
        Looping looping = Looping::Once;
        double time = 0.0;  // seconds into the clip
    };

    VoiceId Start(VoiceStart start);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetLooping(VoiceId voice, Looping looping);
    bool IsPlaying(VoiceId voice) const;
    double Time(VoiceId voice) const;
    int PlayingCount() const { return static_cast<int>(voices_.size()); }
    // Every playing voice, in start order.
    void ForEach(const std::function<void(const Voice&)>& visit) const;
    // Moves every voice on; a voice that is not looping ends once less than half a sample
    // frame of its clip is left, so summed frame times that round a little low still end it.
    void Advance(double deltaSeconds);

  private:
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace engine

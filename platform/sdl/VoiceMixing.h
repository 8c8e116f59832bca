#pragma once

#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace platform {

// Where a voice is in its clip, in (fractional) clip frames, as the device plays it.
struct VoiceCursor {
    double frame = 0.0;
    bool ended = false;  // a voice that does not loop has played its last frame
};

// Adds the voice into out (interleaved float frames at outputRate with outputChannels),
// resampling linearly from the clip's rate and spreading mono to every channel. Returns the
// cursor after the last frame written; a looping voice wraps, others go silent at the end.
VoiceCursor MixVoice(const engine::AudioClip& clip, VoiceCursor cursor, float volume,
                     engine::Looping looping, std::span<float> out, int outputRate,
                     int outputChannels);

}  // namespace platform

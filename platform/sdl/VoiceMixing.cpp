/*
 * Mixes one voice into an output block by stepping a fractional position through the clip and
 * blending the two neighbouring clip frames. Samples are added to what out already holds, so
 * voices can share a block, and the returned cursor lets the next call go on where this one
 * stopped.
 */
#include "platform/sdl/VoiceMixing.h"

#include <algorithm>
#include <cmath>

namespace platform {

VoiceCursor MixVoice(const engine::AudioClip& clip, VoiceCursor cursor, float volume,
                     engine::Looping looping, std::span<float> out, int outputRate,
                     int outputChannels) {
    const std::int64_t frames = clip.FrameCount();
    if (cursor.ended || frames == 0 || outputRate <= 0 || outputChannels <= 0)
        return {cursor.frame, true};
    const bool loops = looping == engine::Looping::Loop;
    const double step = static_cast<double>(clip.SampleRate()) / outputRate;
    const size_t outputFrames = out.size() / static_cast<size_t>(outputChannels);
    for (size_t f = 0; f < outputFrames; ++f) {
        if (cursor.frame >= static_cast<double>(frames)) {
            if (!loops)
                return {cursor.frame, true};
            // Keeps the fraction, so the pitch stays even across the seam: 10.25 in a clip of 10
            // frames becomes 0.25.
            cursor.frame = std::fmod(cursor.frame, static_cast<double>(frames));
        }
        const auto first = static_cast<std::int64_t>(cursor.frame);
        const auto weight = static_cast<float>(cursor.frame - static_cast<double>(first));
        std::int64_t second = first + 1;
        // The last frame blends towards frame 0 in a loop and with itself otherwise, so no read
        // goes past the clip.
        if (second >= frames)
            second = loops ? 0 : first;
        for (int c = 0; c < outputChannels; ++c) {
            const int channel = std::min(c, clip.Channels() - 1);
            const float a = clip.SampleAt(first, channel);
            const float b = clip.SampleAt(second, channel);
            out[f * outputChannels + c] += (a + (b - a) * weight) * volume;
        }
        cursor.frame += step;
    }
    // A voice that passes its end on the block's last frame is reported as ended only by the next
    // call.
    return cursor;
}

}  // namespace platform

/*
 * Moves voices through time without playing them, and can write their mix to a stereo WAV file.
 * The voice calls go straight to voices_, which holds all voice state. While a recording is open,
 * Advance first renders the stretch of time about to pass and then moves the voices on.
 */
#include "engine/audio/NullMixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kRecordChannels = 2;

// The clip's sample for one output channel at a time into the voice; silence past the end.
float VoiceSample(const VoiceSet::Voice& voice, double time, int channel) {
    const AudioClip& clip = *voice.clip;
    auto frame = static_cast<std::int64_t>(std::floor(time * clip.SampleRate()));
    // A looping voice wraps around: frame 120 of a 100-frame clip reads frame 20. An empty clip is
    // left out, as the remainder by zero is undefined.
    if (voice.looping == Looping::Loop && clip.FrameCount() > 0)
        frame %= clip.FrameCount();
    // A mono clip has only channel 0, so both output channels take it; a stereo clip keeps its
    // two.
    return clip.SampleAt(frame, std::min(channel, clip.Channels() - 1)) * voice.volume;
}

}  // namespace

NullMixer::~NullMixer() {
    FinishRecording();
}

VoiceId NullMixer::StartVoice(VoiceStart start) {
    return voices_.Start(std::move(start));
}

void NullMixer::StopVoice(VoiceId voice) {
    voices_.Stop(voice);
}

void NullMixer::SetVoiceVolume(VoiceId voice, float volume) {
    voices_.SetVolume(voice, volume);
}

void NullMixer::SetVoiceLooping(VoiceId voice, Looping looping) {
    voices_.SetLooping(voice, looping);
}

bool NullMixer::IsVoicePlaying(VoiceId voice) const {
    return voices_.IsPlaying(voice);
}

double NullMixer::VoiceTime(VoiceId voice) const {
    return voices_.Time(voice);
}

void NullMixer::Advance(double deltaSeconds) {
    // A frame in which no game time passes adds nothing to the recording either.
    if (deltaSeconds <= 0.0)
        return;
    // Rendering comes first because it takes each voice's current time as the start of this
    // stretch; after the advance the sound would be one frame late, and ending voices would lose
    // their last part.
    if (recording_)
        Render(deltaSeconds);
    voices_.Advance(deltaSeconds);
}

Status NullMixer::StartRecording(const std::filesystem::path& path, int sampleRate) {
    // A recording still open is completed first. If that fails, the new one is not started, but
    // the old one is closed all the same.
    if (Status finished = FinishRecording(); !finished)
        return finished;
    auto writer = WavWriter::Open(path, sampleRate, kRecordChannels);
    if (!writer)
        return Error{writer.ErrorMessage()};
    recording_.emplace(std::move(*writer));
    recordedSeconds_ = 0.0;
    recordedFrames_ = 0;
    return Status::Success();
}

Status NullMixer::FinishRecording() {
    if (!recording_)
        return Status::Success();
    Status finished = recording_->Finish();
    // Dropped whether or not Finish succeeded, so a later recording can start.
    recording_.reset();
    return finished;
}

void NullMixer::Render(double deltaSeconds) {
    const int rate = recording_->SampleRate();
    recordedSeconds_ += deltaSeconds;
    // Counting frames from the total time keeps rounding from drifting over many frames.
    const auto target = static_cast<std::int64_t>(std::llround(recordedSeconds_ * rate));
    // At a rate of 100 with deltas of 0.125, the totals 12.5 and 25 round to 13 and 25, giving 13
    // and then 12 frames. Rounding each delta alone would give 13 twice, one frame too many.
    const std::int64_t frames = target - recordedFrames_;
    recordedFrames_ = target;
    std::vector<float> mix(static_cast<std::size_t>(std::max<std::int64_t>(frames, 0)) *
                           kRecordChannels);
    voices_.ForEach([&](const VoiceSet::Voice& voice) {
        for (std::size_t f = 0; f < mix.size() / kRecordChannels; ++f) {
            // Positions are in seconds, so a clip with another rate needs no conversion: one at
            // half the recording's rate has each of its frames read about twice.
            const double time = voice.time + static_cast<double>(f) / rate;
            for (int c = 0; c < kRecordChannels; ++c) {
                mix[f * kRecordChannels + c] += VoiceSample(voice, time, c);
            }
        }
    });
    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [](float value) {
        // Overlapping voices add up, so two at 0.75 make 1.5; the clamp brings that to 1, or
        // 32767, where the bare product would not fit in 16 bits.
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    });
    recording_->Write(samples);
}

}  // namespace engine

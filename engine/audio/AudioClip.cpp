/*
 * Holds samples in the format they arrived in, 16-bit or float, and reads either through one
 * interface. Create checks rate, channels and sample count before the constructor runs, and the
 * rest relies on that: the divisions need values above zero, and the indexing in SampleAt needs
 * whole frames.
 */
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

std::size_t SampleCount(const AudioClip::Samples& samples) {
    return std::visit([](const auto& values) { return values.size(); }, samples);
}

}  // namespace

Result<std::shared_ptr<const AudioClip>> AudioClip::Create(std::string name, Samples samples,
                                                           int sampleRate, int channels) {
    if (sampleRate <= 0) {
        return Error{"audio clip " + name + ": sample rate must be positive"};
    }
    if (channels <= 0) {
        return Error{"audio clip " + name + ": channel count must be positive"};
    }
    // Seven samples in two channels would leave half a frame. No samples at all pass, giving a
    // clip of zero frames and zero length.
    if (SampleCount(samples) % static_cast<std::size_t>(channels) != 0) {
        return Error{"audio clip " + name + ": samples do not fill whole frames"};
    }
    return std::shared_ptr<const AudioClip>(std::make_shared<AudioClip>(
        Key{}, std::move(name), std::move(samples), sampleRate, channels));
}

// The frame count is taken from the member samples_, as the parameter has been moved from by then.
// This needs samples_ to be declared before frameCount_.
AudioClip::AudioClip(Key, std::string name, Samples samples, int sampleRate, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate),
      channels_(channels),
      frameCount_(static_cast<std::int64_t>(SampleCount(samples_)) / channels) {}

SampleFormat AudioClip::Format() const {
    return std::holds_alternative<std::vector<float>>(samples_) ? SampleFormat::Float32
                                                                : SampleFormat::Int16;
}

double AudioClip::Length() const {
    // 44100 frames at a rate of 22050 last 2.0 seconds.
    return static_cast<double>(frameCount_) / sampleRate_;
}

// The span points into the clip's own storage, so the caller must keep the clip alive while using
// it.
std::span<const std::int16_t> AudioClip::Int16Samples() const {
    if (const auto* values = std::get_if<std::vector<std::int16_t>>(&samples_))
        return *values;
    return {};
}

std::span<const float> AudioClip::FloatSamples() const {
    if (const auto* values = std::get_if<std::vector<float>>(&samples_))
        return *values;
    return {};
}

float AudioClip::SampleAt(std::int64_t frame, int channel) const {
    // Anything outside the clip reads as silence, so a mixer may run past the end without
    // checking.
    if (frame < 0 || frame >= frameCount_ || channel < 0 || channel >= channels_)
        return 0.0f;
    // Samples are interleaved: frame 3, channel 1 of a stereo clip is at index 3 * 2 + 1 = 7.
    const auto index = static_cast<std::size_t>(frame * channels_ + channel);
    if (const auto* values = std::get_if<std::vector<float>>(&samples_))
        return (*values)[index];
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just below 1.
    return static_cast<float>(std::get<std::vector<std::int16_t>>(samples_)[index]) / 32768.0f;
}

}  // namespace engine

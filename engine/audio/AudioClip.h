#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

enum class SampleFormat { Int16, Float32 };

// A decoded sound: interleaved samples, their rate and channel count. Immutable once made,
// shared by every source that plays it; its length is known as soon as it exists.
class AudioClip {
  public:
    using Samples = std::variant<std::vector<std::int16_t>, std::vector<float>>;

    // Fails when the rate or channel count is not positive or the sample count is not a
    // whole number of frames.
    static Result<std::shared_ptr<const AudioClip>> Create(std::string name, Samples samples,
                                                           int sampleRate, int channels);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    SampleFormat Format() const;
    // Number of sample frames (one sample per channel each).
    std::int64_t FrameCount() const { return frameCount_; }
    // Length in seconds.
    double Length() const;

    // The stored samples; the span of the other format is empty.
    std::span<const std::int16_t> Int16Samples() const;
    std::span<const float> FloatSamples() const;
    // One sample scaled to -1..1, whatever the stored format.
    float SampleAt(std::int64_t frame, int channel) const;

  private:
    struct Key {};

  public:
    // Use Create; the key keeps construction to it while allowing make_shared.
    AudioClip(Key, std::string name, Samples samples, int sampleRate, int channels);

  private:
    std::string name_;
    Samples samples_;
    int sampleRate_;
    int channels_;
    std::int64_t frameCount_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

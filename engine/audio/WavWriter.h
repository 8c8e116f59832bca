#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/core/Result.h"

namespace engine {

// Streams 16-bit PCM frames into a WAV file; the header's sizes are filled in by Finish, so a
// recording of any length never sits in memory.
class WavWriter {
  public:
    static Result<WavWriter> Open(const std::filesystem::path& path, int sampleRate, int channels);

    WavWriter(WavWriter&&) = default;
    WavWriter& operator=(WavWriter&&) = delete;
    ~WavWriter();

    // Appends interleaved samples; their count must be a multiple of the channel count.
    void Write(std::span<const std::int16_t> samples);
    // Completes the header and closes the file. Later calls do nothing.
    Status Finish();

    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }

  private:
    WavWriter(std::ofstream file, std::filesystem::path path, int sampleRate, int channels);
    void WriteHeader(std::uint32_t dataBytes);

    std::ofstream file_;
    std::filesystem::path path_;
    int sampleRate_;
    int channels_;
    std::uint64_t dataBytes_ = 0;
};

}  // namespace engine

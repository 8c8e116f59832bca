/*
 * Assembles WAV files in memory for decoder tests. WavBytes appends fields in little-endian order
 * through chained calls, and MakeWav uses it to write a whole file from a WavLayout and sample
 * bytes.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::testing {

// Builds WAV files byte by byte, so decoder tests control every field, including wrong ones.
class WavBytes {
  public:
    WavBytes& Tag(std::string_view tag) {
        bytes_.insert(bytes_.end(), tag.begin(), tag.end());
        return *this;
    }
    WavBytes& U16(std::uint16_t value) {
        bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
        return *this;
    }
    WavBytes& U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value & 0xFFFF));
        return U16(static_cast<std::uint16_t>(value >> 16));
    }
    // Adds no padding, so after an odd-sized chunk the caller supplies the extra byte.
    WavBytes& Raw(const std::vector<std::uint8_t>& bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // The reference lives only as long as the builder; from a temporary, copy it within the same
    // expression.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Fields are written as given, so they may contradict each other on purpose.
struct WavLayout {
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bitsPerSample = 16;
    std::uint16_t blockAlign = 2;
};

// A well-formed file with one "fmt " and one "data" chunk around the given sample bytes.
inline std::vector<std::uint8_t> MakeWav(const WavLayout& layout,
                                         const std::vector<std::uint8_t>& data) {
    WavBytes wav;
    // 36 counts "WAVE" (4), the whole format chunk (8 + 16) and the data chunk's header (8).
    wav.Tag("RIFF").U32(static_cast<std::uint32_t>(36 + data.size())).Tag("WAVE");
    wav.Tag("fmt ").U32(16).U16(layout.encoding).U16(layout.channels).U32(layout.sampleRate);
    wav.U32(layout.sampleRate * layout.blockAlign).U16(layout.blockAlign).U16(layout.bitsPerSample);
    wav.Tag("data").U32(static_cast<std::uint32_t>(data.size())).Raw(data);
    return wav.Bytes();
}

}  // namespace engine::testing

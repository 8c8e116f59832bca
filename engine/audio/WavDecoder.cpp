/*
 * Parses a RIFF/WAVE file in memory and converts its samples for a clip. FindChunks walks the
 * chunk list, has ParseFormat validate the format and keeps the data as a view into the caller's
 * bytes. DecodeWav then checks that the data holds whole frames before ConvertSamples copies it
 * out. The later steps rely on the checks of the earlier ones, so the conversion does no
 * validation of the format itself.
 */
#include "engine/audio/WavDecoder.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMaxSampleRate = 384000;

// Little-endian whatever the host's byte order. Neither this nor ReadU32 checks bounds, so callers
// must know that the bytes are there.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Each byte is widened before its shift, because a high byte moved up by 24 would not fit a signed
// int.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// Compares exactly four bytes, so the tag needs four characters and the caller must ensure four
// bytes at the offset.
bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

// As returned by ParseFormat, the tag is PCM or float; the extensible tag has been replaced by the
// one it wraps.
struct WavFormat {
    std::uint16_t tag = 0;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bitsPerSample = 0;
};

// The data is a view and stays valid as long as the bytes given to FindChunks.
struct WavChunks {
    std::optional<WavFormat> format;
    std::optional<std::span<const std::uint8_t>> data;
};

Result<WavFormat> ParseFormat(std::span<const std::uint8_t> chunk) {
    // The fixed fields end at offset 15, so 16 bytes cover the reads below.
    if (chunk.size() < 16)
        return Error{"format chunk too short"};
    WavFormat format{ReadU16(chunk, 0), ReadU16(chunk, 2), ReadU32(chunk, 4), ReadU16(chunk, 14)};
    const std::uint16_t blockAlign = ReadU16(chunk, 12);
    if (format.tag == kFormatExtensible) {
        if (chunk.size() < 26)
            return Error{"extensible format chunk too short"};
        format.tag = ReadU16(chunk, 24);  // the first two bytes of the sub-format GUID
    }
    if (format.tag != kFormatPcm && format.tag != kFormatFloat) {
        return Error{"unsupported sample encoding " + std::to_string(format.tag)};
    }
    if (format.channels < 1 || format.channels > kMaxChannels) {
        return Error{"unsupported channel count " + std::to_string(format.channels)};
    }
    if (format.sampleRate < 1 || format.sampleRate > kMaxSampleRate) {
        return Error{"unsupported sample rate " + std::to_string(format.sampleRate)};
    }
    const bool pcmOk =
        format.tag == kFormatPcm &&
        (format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 24);
    const bool floatOk = format.tag == kFormatFloat && format.bitsPerSample == 32;
    if (!pcmOk && !floatOk) {
        return Error{"unsupported sample size " + std::to_string(format.bitsPerSample)};
    }
    // Conversion assumes tightly packed samples. 16-bit stereo must state 2 * 16 / 8 = 4 bytes per
    // frame; a padded layout is refused.
    if (blockAlign != format.channels * format.bitsPerSample / 8) {
        return Error{"block alignment does not match the sample size"};
    }
    return format;
}

Result<WavChunks> FindChunks(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        return Error{"not a RIFF/WAVE file"};
    }
    WavChunks chunks;
    std::size_t at = 12;
    // A chunk header takes 8 bytes, four for the tag and four for the size. The walk stops once
    // both chunks are found, so whatever follows them is not examined.
    while (at + 8 <= bytes.size() && !(chunks.format && chunks.data)) {
        const std::size_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Subtracting from the space left cannot wrap, as the loop condition keeps body within the
        // bytes; adding a huge size to body could, where size_t has 32 bits.
        if (size > bytes.size() - body)
            return Error{"truncated chunk"};
        const auto content = bytes.subspan(body, size);
        // Chunks with other tags are skipped. A second format chunk ahead of the data replaces the
        // first.
        if (HasTag(bytes, at, "fmt ")) {
            auto format = ParseFormat(content);
            if (!format)
                return Error{format.ErrorMessage()};
            chunks.format = *format;
        } else if (HasTag(bytes, at, "data")) {
            if (!chunks.format)
                return Error{"data chunk before format chunk"};
            chunks.data = content;
        }
        // A 5-byte chunk at 12 has its body at 20 and ends at 25, so the next header is read at
        // 26.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    if (!chunks.format)
        return Error{"no format chunk"};
    if (!chunks.data)
        return Error{"no data chunk"};
    return chunks;
}

// The result's element type follows the format: int16 for 8 and 16 bits, float for the rest.
// Channels stay interleaved as in the file.
AudioClip::Samples ConvertSamples(const WavFormat& format, std::span<const std::uint8_t> data) {
    const std::size_t bytesPerSample = static_cast<std::size_t>(format.bitsPerSample) / 8;
    const std::size_t count = data.size() / bytesPerSample;
    if (format.bitsPerSample == 8) {
        std::vector<std::int16_t> out(count);
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
        // 255 becomes 32512.
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<std::int16_t>((data[i] - 128) * 256);
        return out;
    }
    if (format.bitsPerSample == 16) {
        std::vector<std::int16_t> out(count);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<std::int16_t>(ReadU16(data, 2 * i));
        return out;
    }
    std::vector<float> out(count);
    if (format.tag == kFormatFloat) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t bits = ReadU32(data, 4 * i);
            // Copies the bit pattern; a cast would convert the integer's value instead.
            std::memcpy(&out[i], &bits, sizeof bits);
            // One NaN would turn the whole mix it is added to into NaN; a damaged sample is
            // silence instead.
            if (!std::isfinite(out[i]))
                out[i] = 0.0f;
        }
        return out;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t raw = static_cast<std::uint32_t>(data[3 * i]) |
                                  (static_cast<std::uint32_t>(data[3 * i + 1]) << 8) |
                                  (static_cast<std::uint32_t>(data[3 * i + 2]) << 16);
        // The left shift puts the sample's sign bit, bit 23, into bit 31, and the signed right
        // shift spreads it back down. 0xFFFFFF becomes -1.
        const auto value = static_cast<std::int32_t>(raw << 8) >> 8;  // sign-extend 24 bits
        // Dividing by 2^23 maps the lowest value, -8388608, to -1.0 and the highest to just under
        // 1.0.
        out[i] = static_cast<float>(value) / 8388608.0f;
    }
    return out;
}

}  // namespace

Result<AudioClipPtr> DecodeWav(std::string name, std::span<const std::uint8_t> bytes) {
    auto chunks = FindChunks(bytes);
    if (!chunks)
        return Error{"WAV " + name + ": " + chunks.ErrorMessage()};
    const WavFormat& format = *chunks->format;
    const auto data = *chunks->data;
    // Not zero, because ParseFormat demands at least one channel and 8 bits, so the remainder
    // below is defined.
    const std::size_t frameBytes =
        static_cast<std::size_t>(format.channels) * format.bitsPerSample / 8;
    // 24-bit stereo has 6-byte frames, so 12 bytes pass and 15 do not. An empty data chunk passes
    // with zero samples.
    if (data.size() % frameBytes != 0) {
        return Error{"WAV " + name + ": data does not hold whole sample frames"};
    }
    return AudioClip::Create(std::move(name), ConvertSamples(format, data),
                             static_cast<int>(format.sampleRate), format.channels);
}

}  // namespace engine

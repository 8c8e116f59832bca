/*
 * Writes a WAV file in two passes over its header: Open puts down a header with a data size of
 * zero, Write appends samples and counts their bytes, and Finish goes back to fill in the real
 * sizes. Whether the file is open is the state that counts, since Write and Finish do nothing once
 * it is closed.
 */
#include "engine/audio/WavWriter.h"

#include <array>
#include <limits>

namespace engine {
namespace {

// Writes the low byte first, as WAV requires, whatever the host's byte order.
void PutU16(std::ofstream& file, std::uint16_t value) {
    const std::array<char, 2> bytes{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    file.write(bytes.data(), bytes.size());
}

void PutU32(std::ofstream& file, std::uint32_t value) {
    PutU16(file, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16(file, static_cast<std::uint16_t>(value >> 16));
}

constexpr std::uint32_t kHeaderBytes = 44;

}  // namespace

Result<WavWriter> WavWriter::Open(const std::filesystem::path& path, int sampleRate, int channels) {
    if (sampleRate <= 0 || channels <= 0)
        return Error{"WAV writer: bad format for " + path.string()};
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return Error{"WAV writer: cannot create " + path.string()};
    WavWriter writer(std::move(file), path, sampleRate, channels);
    // Reserves the 44 bytes, so samples start right behind them and Finish can overwrite the
    // header in place.
    writer.WriteHeader(0);
    return writer;
}

WavWriter::WavWriter(std::ofstream file, std::filesystem::path path, int sampleRate, int channels)
    : file_(std::move(file)),
      path_(std::move(path)),
      sampleRate_(sampleRate),
      channels_(channels) {}

WavWriter::~WavWriter() {
    // The status is dropped here; a caller that needs to know of a failure calls Finish first. A
    // moved-from writer has no open file, so this does nothing for it.
    Finish();
}

void WavWriter::Write(std::span<const std::int16_t> samples) {
    if (!file_.is_open())
        return;
    for (const std::int16_t sample : samples)
        PutU16(file_, static_cast<std::uint16_t>(sample));
    dataBytes_ += samples.size() * sizeof(std::int16_t);
}

Status WavWriter::Finish() {
    if (!file_.is_open())
        return Status::Success();
    // The header stores sizes in 32 bits, while dataBytes_ counts in 64 so that an overlong
    // recording is noticed instead of wrapping.
    const std::uint64_t limit = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;
    if (dataBytes_ > limit) {
        file_.close();
        return Error{"WAV writer: recording too long for " + path_.string()};
    }
    file_.seekp(0);
    WriteHeader(static_cast<std::uint32_t>(dataBytes_));
    file_.close();
    // Stream errors stick, so this also reports a failed Write from earlier on.
    if (file_.fail())
        return Error{"WAV writer: cannot write " + path_.string()};
    return Status::Success();
}

void WavWriter::WriteHeader(std::uint32_t dataBytes) {
    const auto channels = static_cast<std::uint16_t>(channels_);
    const auto rate = static_cast<std::uint32_t>(sampleRate_);
    file_.write("RIFF", 4);
    // The RIFF size leaves out its own tag and size field, giving 36 plus the data bytes.
    PutU32(file_, kHeaderBytes - 8 + dataBytes);
    file_.write("WAVEfmt ", 8);
    PutU32(file_, 16);
    PutU16(file_, 1);  // PCM
    PutU16(file_, channels);
    PutU32(file_, rate);
    // Bytes per second: 22050 Hz stereo gives 22050 * 2 * 2 = 88200.
    PutU32(file_, rate * channels * 2);
    PutU16(file_, static_cast<std::uint16_t>(channels * 2));
    PutU16(file_, 16);
    file_.write("data", 4);
    PutU32(file_, dataBytes);
}

}  // namespace engine

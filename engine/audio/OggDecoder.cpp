/*
 * Turns an in-memory Ogg Vorbis file into one clip of interleaved floats. DecodeOgg first walks
 * the raw pages without the library, then lets libvorbisfile open the same bytes through callbacks
 * that share one MemoryStream, and finally reads the stream to its end in one loop. Each step can
 * fail, and DecodeOgg puts the clip's name in front of the message. The library keeps a pointer to
 * the MemoryStream, so that object has to outlive the VorbisFile.
 */
#include "engine/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// The read position inside the caller's bytes, handed to libvorbisfile as its data source.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

// Follows the fread contract: it copies whole items and returns their number, with 0 meaning the
// end. With 10 bytes left, size 4 and count 5, it copies 2 items (8 bytes) and leaves the last 2
// bytes unread.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto& stream = *static_cast<MemoryStream*>(source);
    // Guards the division by size below.
    if (size == 0)
        return 0;
    const std::size_t available = (stream.bytes.size() - stream.position) / size;
    const std::size_t items = std::min(count, available);
    std::memcpy(out, stream.bytes.data() + stream.position, items * size);
    stream.position += items * size;
    return items;
}

// Follows fseek: 0 on success, -1 for a target outside the bytes, which leaves the position as it
// was. A target equal to the size is allowed, because the library seeks to the end and asks for
// the position to learn the length.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<MemoryStream*>(source);
    const auto size = static_cast<ogg_int64_t>(stream.bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(stream.position);
    if (whence == SEEK_END)
        base = size;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size)
        return -1;
    stream.position = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->position);
}

// Owns an opened OggVorbis_File and clears it on every path out.
class VorbisFile {
  public:
    VorbisFile() = default;
    ~VorbisFile() {
        if (open_)
            ov_clear(&file_);
    }
    // A copy would clear the same decoder state a second time.
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    // Returns libvorbisfile's code, 0 for success. The close callback is null because the bytes
    // belong to the caller. After a failed open the library has already released its state, so
    // open_ stays false and the destructor skips ov_clear.
    int Open(MemoryStream& stream) {
        const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
        const int result = ov_open_callbacks(&stream, &file_, nullptr, 0, callbacks);
        open_ = result == 0;
        return result;
    }
    OggVorbis_File* Get() { return &file_; }

  private:
    OggVorbis_File file_{};
    bool open_ = false;
};

// libvorbisfile happily decodes a stream cut short at a page boundary as a shorter clip, so
// walk the page headers: each page must fit in the bytes, and the last one must end the stream.
Status CheckPagesComplete(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kHeaderBytes = 27;
    constexpr std::uint8_t kEndOfStream = 0x04;
    std::size_t at = 0;
    std::uint8_t lastFlags = 0;
    while (at < bytes.size()) {
        // The size test comes first so that memcmp and the fixed header offsets below stay inside
        // the bytes.
        if (bytes.size() - at < kHeaderBytes || std::memcmp(bytes.data() + at, "OggS", 4) != 0) {
            return Error{"damaged or cut page header"};
        }
        // Byte 26 counts the entries of the segment table after the header, and each entry is the
        // length of one piece of the body. Entries 255 and 10 give a page of 27 + 2 + 265 = 294
        // bytes.
        const std::size_t segments = bytes[at + 26];
        if (bytes.size() - at - kHeaderBytes < segments)
            return Error{"cut page header"};
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i)
            body += bytes[at + kHeaderBytes + i];
        const std::size_t pageEnd = at + kHeaderBytes + segments + body;
        if (pageEnd > bytes.size())
            return Error{"cut page"};
        // Overwritten on each page, so after the loop it holds the flags of the last one.
        lastFlags = bytes[at + 5];
        at = pageEnd;
    }
    // Empty input skips the loop with the flags still 0 and is rejected here.
    if ((lastFlags & kEndOfStream) == 0)
        return Error{"stream ends without its last page"};
    return Status::Success();
}

Result<std::vector<float>> ReadAllSamples(OggVorbis_File* file, int channels) {
    std::vector<float> samples;
    // Counts frames, not single floats, over the whole stream. A negative result means the length
    // is unknown; the reserve and the final length check are then skipped.
    const ogg_int64_t total = ov_pcm_total(file, -1);
    if (total > 0)
        samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels));
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Yields at most 4096 frames, one array per channel. The arrays belong to the library and
        // hold until the next read, so the loop below copies them out, interleaved.
        const long frames = ov_read_float(file, &pcm, 4096, &section);
        if (frames == 0)
            break;
        if (frames < 0)
            return Error{"damaged audio data (" + std::to_string(frames) + ")"};
        // Chained streams may switch format at a section border, but a clip has a single channel
        // count, so it is checked for each block.
        const vorbis_info* info = ov_info(file, section);
        if (info == nullptr || info->channels != channels) {
            return Error{"channel count changes inside the stream"};
        }
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < channels; ++c)
                samples.push_back(pcm[c][f]);
        }
    }
    // For stereo with a total of 1000 frames, exactly 2000 floats must have arrived.
    if (total >= 0 && static_cast<ogg_int64_t>(samples.size() / channels) != total) {
        return Error{"stream ends before its last sample"};
    }
    return samples;
}

}  // namespace

Result<AudioClipPtr> DecodeOgg(std::string name, std::span<const std::uint8_t> bytes) {
    if (Status complete = CheckPagesComplete(bytes); !complete) {
        return Error{"Ogg " + name + ": " + complete.ErrorMessage()};
    }
    // Declared before the VorbisFile so that it is destroyed after it.
    MemoryStream stream{bytes};
    VorbisFile file;
    if (const int opened = file.Open(stream); opened != 0) {
        return Error{"Ogg " + name + ": not a readable Vorbis stream (" + std::to_string(opened) +
                     ")"};
    }
    const vorbis_info* info = ov_info(file.Get(), -1);
    if (info == nullptr || info->channels < 1 || info->rate < 1) {
        return Error{"Ogg " + name + ": stream has no usable format"};
    }
    auto samples = ReadAllSamples(file.Get(), info->channels);
    if (!samples)
        return Error{"Ogg " + name + ": " + samples.ErrorMessage()};
    // The name is moved only here, since the error messages above still need it.
    return AudioClip::Create(std::move(name), std::move(*samples), static_cast<int>(info->rate),
                             info->channels);
}

}  // namespace engine

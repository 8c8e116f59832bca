/*
 * Chooses the decoder by the first four bytes, so a file with the wrong extension still decodes.
 * The file loader only reads the bytes and passes them to the same function.
 */
#include "engine/audio/AudioDecoder.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"

namespace engine {
namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, const char* signature) {
    const std::size_t length = std::strlen(signature);
    // The size is tested first, so that input shorter than the signature is a mismatch and not a
    // read past its end.
    return bytes.size() >= length && std::memcmp(bytes.data(), signature, length) == 0;
}

}  // namespace

Result<AudioClipPtr> DecodeAudioClip(std::string name, std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, "RIFF"))
        return DecodeWav(std::move(name), bytes);
    if (StartsWith(bytes, "OggS"))
        return DecodeOgg(std::move(name), bytes);
    return Error{"audio " + name + ": neither WAV nor Ogg data"};
}

Result<AudioClipPtr> LoadAudioClipFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Error{"cannot open audio file " + path.string()};
    // Stream buffer iterators deliver the raw bytes; formatted reading would skip those that look
    // like white space.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    if (file.bad())
        return Error{"cannot read audio file " + path.string()};
    // An empty file arrives here as no bytes and fails as neither format.
    return DecodeAudioClip(path.stem().string(), bytes);
}

}  // namespace engine

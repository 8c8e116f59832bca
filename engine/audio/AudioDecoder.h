#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

namespace engine {

// Decodes WAV or Ogg Vorbis bytes, chosen by the content's signature, not by a file name.
Result<AudioClipPtr> DecodeAudioClip(std::string name, std::span<const std::uint8_t> bytes);

// Reads a whole file and decodes it; the clip is named after the file's stem.
Result<AudioClipPtr> LoadAudioClipFile(const std::filesystem::path& path);

}  // namespace engine

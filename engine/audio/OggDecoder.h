#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

namespace engine {

// Decodes an Ogg Vorbis file held in memory into float samples. Anything that is not a
// complete, readable Vorbis stream is an error.
Result<AudioClipPtr> DecodeOgg(std::string name, std::span<const std::uint8_t> bytes);

}  // namespace engine

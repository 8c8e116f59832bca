#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

namespace engine {

// Decodes a RIFF/WAVE file held in memory: PCM with 8, 16 or 24 bits per sample, or 32-bit
// float. 8- and 16-bit data become int16 samples, 24-bit and float data become float samples.
// Truncated, inconsistent or unsupported files are an error, never a partial clip.
Result<AudioClipPtr> DecodeWav(std::string name, std::span<const std::uint8_t> bytes);

}  // namespace engine

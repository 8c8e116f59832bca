#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Result.h"
#include "engine/storage/Image.h"
#include "engine/storage/ImageCodec.h"

namespace engine {

// The PNG halves of DecodeImage and EncodePng. With maxLongestSide above zero the picture is
// shrunk to it (ShrinkToFit) while it decodes.
Result<Image> DecodePng(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                        int maxLongestSide);
Result<std::vector<std::uint8_t>> EncodePngFast(const Image& image);

}  // namespace engine

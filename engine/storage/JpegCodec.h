#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Result.h"
#include "engine/storage/Image.h"
#include "engine/storage/ImageCodec.h"

namespace engine {

// The JPEG halves of DecodeImage and EncodeJpeg. With maxLongestSide above zero the decoder
// picks the smallest DCT reduction (n/8) that brings the longest side down to it, or 1/8.
Result<Image> DecodeJpeg(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                         int maxLongestSide);
Result<std::vector<std::uint8_t>> EncodeJpegBaseline(const Image& image, int quality);

}  // namespace engine

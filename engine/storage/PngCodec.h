#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/storage/Image.h"
#include "engine/storage/ImageCodec.h"

namespace engine {

// The PNG halves of DecodeImage and EncodePng. With maxLongestSide above zero the picture is
// shrunk to it (ShrinkToFit) while it decodes.
Result<Image> DecodePng(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                        int maxLongestSide);
Result<std::vector<std::uint8_t>> EncodePngFast(const Image& image,
                                                std::span<const std::uint8_t> thumbnail = {});
// The private chunk type EncodePngFast carries a thumbnail in: ancillary, private and safe
// to copy, by the case of its letters.
inline constexpr std::string_view kThumbnailChunk = "thUm";

}  // namespace engine

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Result.h"
#include "engine/storage/Image.h"

namespace engine {

// Refuses images whose header promises more than this, before any pixel memory is taken.
// maxSide and maxPixels bound the decoded picture. A JPEG scaled down while it decodes may
// come from a larger source, up to the source caps (a 108-megapixel phone photo fits).
struct DecodeLimits {
    int maxSide = 16384;
    std::int64_t maxPixels = 64LL * 1024 * 1024;
    int maxSourceSide = 32768;
    std::int64_t maxSourcePixels = 256LL * 1024 * 1024;
};

struct DecodeOptions {
    // When above zero, the result's longest side is at most this (JPEG decodes scale in the
    // DCT, PNG decodes shrink row by row instead of holding the whole picture).
    int maxLongestSide = 0;
    // Turns a camera JPEG upright by its EXIF orientation.
    bool applyExifOrientation = false;
};

enum class ImageFormat { Unknown, Png, Jpeg };

// An error when a decoded width × height picture breaks the limits (or is not positive).
Status CheckDecodeLimits(std::int64_t width, std::int64_t height, const DecodeLimits& limits);
// The same for the size a file's header gives, against the source caps.
Status CheckSourceLimits(std::int64_t width, std::int64_t height, const DecodeLimits& limits);

// The format by the leading bytes; file names play no part.
ImageFormat SniffImageFormat(std::span<const std::uint8_t> bytes);

// Decodes PNG or JPEG bytes into RGBA. Empty, truncated, unknown or oversized data is an error.
Result<Image> DecodeImage(std::span<const std::uint8_t> bytes, const DecodeLimits& limits = {},
                          const DecodeOptions& options = {});

// A standard PNG (8-bit RGBA), compressed for speed rather than size. A thumbnail (the bytes of
// a small JPEG of the same picture) given here travels in a private ancillary chunk, which
// every other reader skips.
Result<std::vector<std::uint8_t>> EncodePng(const Image& image,
                                            std::span<const std::uint8_t> thumbnail = {});

// The thumbnail a PNG from EncodePng carries, or an empty span: the chunks before the
// picture data are walked, nothing is decoded.
std::span<const std::uint8_t> FindPngThumbnail(std::span<const std::uint8_t> png);

// A baseline JPEG at quality 1–100; the alpha channel is dropped.
Result<std::vector<std::uint8_t>> EncodeJpeg(const Image& image, int quality);

}  // namespace engine

/*
 * Turns encoded image bytes into an RGBA Image and passes encoding on to the PNG and JPEG writers.
 * DecodeImage picks a format from the signature, hands the bytes to that format's decoder, shrinks
 * the result to the requested longest side and last turns a JPEG upright. A decoder's error ends
 * the chain and is returned unchanged. Both limit checks share one helper and differ only in the
 * caps and the wording of the error.
 */
#include "engine/storage/ImageCodec.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/storage/ExifOrientation.h"
#include "engine/storage/ImageResize.h"
#include "engine/storage/JpegCodec.h"
#include "engine/storage/PngCodec.h"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature = {0xFF, 0xD8, 0xFF};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& prefix) {
    // The length test comes first, so data shorter than the signature is a mismatch and is never
    // read past its end.
    return bytes.size() >= N && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

Result<Image> DecodeByFormat(ImageFormat format, std::span<const std::uint8_t> bytes,
                             const DecodeLimits& limits, int maxLongestSide) {
    switch (format) {
        case ImageFormat::Png:
            return DecodePng(bytes, limits, maxLongestSide);
        case ImageFormat::Jpeg:
            return DecodeJpeg(bytes, limits, maxLongestSide);
        case ImageFormat::Unknown:
            break;
    }
    return Error{"not a PNG or JPEG image"};
}

Status CheckSize(std::int64_t width, std::int64_t height, std::int64_t maxSide,
                 std::int64_t maxPixels, std::string_view which) {
    if (width <= 0 || height <= 0) {
        return Error{"image has no pixels (" + std::to_string(width) + " × " +
                     std::to_string(height) + ")"};
    }
    // The side tests run first, so the 64-bit product is formed only from sides within maxSide.
    // With the default decode limits, 10000 × 8000 passes the side test but is refused for its
    // 80,000,000 pixels, above 67,108,864.
    if (width > maxSide || height > maxSide || width * height > maxPixels) {
        return Error{"image of " + std::to_string(width) + " × " + std::to_string(height) +
                     " pixels is beyond the " + std::string(which)};
    }
    return Status::Success();
}

}  // namespace

Status CheckDecodeLimits(std::int64_t width, std::int64_t height, const DecodeLimits& limits) {
    return CheckSize(width, height, limits.maxSide, limits.maxPixels, "decode limits");
}

// A JPEG can pass here and still fail CheckDecodeLimits later. By default a 20000 × 10000 source
// is accepted, and decoded at 4/8 it becomes 10000 × 5000, which fits the decode limits too.
Status CheckSourceLimits(std::int64_t width, std::int64_t height, const DecodeLimits& limits) {
    return CheckSize(width, height, limits.maxSourceSide, limits.maxSourcePixels, "source limits");
}

ImageFormat SniffImageFormat(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) {
        return ImageFormat::Png;
    }
    if (StartsWith(bytes, kJpegSignature)) {
        return ImageFormat::Jpeg;
    }
    return ImageFormat::Unknown;
}

Result<Image> DecodeImage(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                          const DecodeOptions& options) {
    if (bytes.empty()) {
        return Error{"no image data"};
    }
    const ImageFormat format = SniffImageFormat(bytes);
    Result<Image> decoded = DecodeByFormat(format, bytes, limits, options.maxLongestSide);
    if (!decoded) {
        return decoded;
    }
    // JPEG scaling goes no lower than 1/8, so the decoder can return more than was asked for: a
    // longest side of 10000 with a limit of 1000 arrives as 1250 and is brought down to 1000 here.
    Image image = ShrinkToFit(std::move(decoded).Value(), options.maxLongestSide);
    // The orientation is read from the encoded bytes because Image carries no metadata. Turning
    // after the shrink moves fewer pixels, and swapping the sides leaves the longest one
    // unchanged.
    if (options.applyExifOrientation && format == ImageFormat::Jpeg) {
        image = ApplyExifOrientation(std::move(image), ReadExifOrientation(bytes));
    }
    return image;
}

Result<std::vector<std::uint8_t>> EncodePng(const Image& image,
                                            std::span<const std::uint8_t> thumbnail) {
    return EncodePngFast(image, thumbnail);
}

Result<std::vector<std::uint8_t>> EncodeJpeg(const Image& image, int quality) {
    return EncodeJpegBaseline(image, quality);
}

}  // namespace engine

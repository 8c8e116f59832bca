/*
 * Decodes PNG bytes to RGBA pixels through libspng, and finds an embedded thumbnail without
 * decoding anything. DecodePng sets its limits first, then reads the header, and only then picks
 * between a whole decode and DecodeShrunk, which feeds single rows to a shrinker. FindPngThumbnail
 * does not use libspng: it walks the chunk list itself and stops at the image data.
 */
#include <spng.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/storage/ImageResize.h"
#include "engine/storage/PngCodec.h"

namespace engine {
namespace {

struct SpngContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngContextDeleter>;

// Text chunks and the like are skipped by the decoder but still buffered; keep them small.
constexpr std::size_t kMaxChunkBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxChunkCacheBytes = 64 * 1024 * 1024;

Error PngError(const char* step, int code) {
    return Error{std::string("PNG ") + step + ": " + spng_strerror(code)};
}

// Decodes row by row into a shrinker, so a large PNG wanted small never takes its full size
// in memory.
Result<Image> DecodeShrunk(spng_ctx* png, const spng_ihdr& header, int maxLongestSide) {
    // With no output buffer and the progressive flag this call only prepares the decode; the rows
    // come from spng_decode_row below.
    if (int code = spng_decode_image(png, nullptr, 0, SPNG_FMT_RGBA8,
                                     SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)) {
        return PngError("data", code);
    }
    RowShrinker shrinker(static_cast<int>(header.width), static_cast<int>(header.height),
                         maxLongestSide);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(header.width) * 4);
    while (shrinker.WantsRows()) {
        const int code = spng_decode_row(png, row.data(), row.size());
        // SPNG_EOI arrives together with the last row, whose pixels are valid, so it is not an
        // error and the row is still added.
        if (code != 0 && code != SPNG_EOI) {
            return PngError("data", code);
        }
        shrinker.AddRow(row.data());
        // No row can follow SPNG_EOI, so a shrinker that still wants rows can never be completed.
        if (code == SPNG_EOI && shrinker.WantsRows()) {
            return Error{"PNG data: the rows end before the image does"};
        }
    }
    return shrinker.Take();
}

}  // namespace

Result<Image> DecodePng(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                        int maxLongestSide) {
    // Each chunk's CRC already covers the compressed data, so the stream's own checksum is
    // left unchecked: it was a tenth of the decode.
    SpngContext context(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (!context) {
        return Error{"PNG decoder could not be created"};
    }
    spng_ctx* png = context.get();
    const auto side = static_cast<std::uint32_t>(limits.maxSide);
    if (int code = spng_set_image_limits(png, side, side)) {
        return PngError("limits", code);
    }
    spng_set_chunk_limits(png, kMaxChunkBytes, kMaxChunkCacheBytes);
    // The context reads from the caller's bytes rather than a copy, so they must stay alive until
    // it is freed at the end of this function.
    if (int code = spng_set_png_buffer(png, bytes.data(), bytes.size())) {
        return PngError("input", code);
    }
    spng_ihdr header{};
    if (int code = spng_get_ihdr(png, &header)) {
        return PngError("header", code);
    }
    // Runs before any pixel memory is allocated, because the header's width and height decide how
    // much that will be.
    if (Status fits = CheckDecodeLimits(header.width, header.height, limits); !fits) {
        return Error{fits.ErrorMessage()};
    }
    // Interlaced rows arrive pass by pass, not top-down; those decode whole and shrink after.
    const auto longest = static_cast<int>(std::max(header.width, header.height));
    // A plain 4000x3000 picture with maxLongestSide 1000 takes the shrinking path. An interlaced
    // one is returned at full size, so its shrinking is left to the caller.
    if (maxLongestSide > 0 && longest > maxLongestSide && header.interlace_method == 0) {
        return DecodeShrunk(png, header, maxLongestSide);
    }
    std::size_t size = 0;
    if (int code = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size)) {
        return PngError("size", code);
    }
    Image image{static_cast<int>(header.width), static_cast<int>(header.height), {}};
    image.pixels.resize(size);
    if (int code =
            spng_decode_image(png, image.pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
        return PngError("data", code);
    }
    return image;
}

}  // namespace engine

namespace engine {
namespace {

// Needs at least four bytes. Each is widened before its shift, so a high first byte cannot land in
// the sign bit of an int. 00 00 01 2C gives 300.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

}  // namespace

// Returns a view into png, valid only as long as the caller's bytes are. The result is empty when
// the bytes are not a PNG, a chunk runs past the end, or no thumbnail comes before the image data.
std::span<const std::uint8_t> FindPngThumbnail(std::span<const std::uint8_t> png) {
    if (SniffImageFormat(png) != ImageFormat::Png)
        return {};
    constexpr std::size_t kSignatureBytes = 8, kLengthAndType = 8, kCrcBytes = 4;
    std::size_t at = kSignatureBytes;
    while (png.size() - at >= kLengthAndType + kCrcBytes) {
        const std::size_t length = ReadBigEndian(png.subspan(at, 4));
        const std::string_view type(reinterpret_cast<const char*>(png.data() + at + 4), 4);
        // The length is compared with the space left instead of being added to the position first.
        // In a 100-byte buffer at position 8, a chunk may hold at most 80 bytes. This also keeps
        // the position within the buffer, so the unsigned subtraction in the loop condition cannot
        // wrap on the next pass.
        if (length > png.size() - at - kLengthAndType - kCrcBytes || type == "IDAT")
            return {};
        if (type == kThumbnailChunk)
            return png.subspan(at + kLengthAndType, length);
        // Moves to the next chunk: a 13-byte IHDR at 8 leads to 8 + 8 + 13 + 4 = 33.
        at += kLengthAndType + length + kCrcBytes;
    }
    return {};
}

}  // namespace engine

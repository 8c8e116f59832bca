#include <spng.h>

#include <memory>
#include <string>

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

}  // namespace

Result<Image> DecodePng(std::span<const std::uint8_t> bytes, const DecodeLimits& limits) {
    SpngContext context(spng_ctx_new(0));
    if (!context) {
        return Error{"PNG decoder could not be created"};
    }
    spng_ctx* png = context.get();
    const auto side = static_cast<std::uint32_t>(limits.maxSide);
    if (int code = spng_set_image_limits(png, side, side)) {
        return PngError("limits", code);
    }
    spng_set_chunk_limits(png, kMaxChunkBytes, kMaxChunkCacheBytes);
    if (int code = spng_set_png_buffer(png, bytes.data(), bytes.size())) {
        return PngError("input", code);
    }
    spng_ihdr header{};
    if (int code = spng_get_ihdr(png, &header)) {
        return PngError("header", code);
    }
    if (Status fits = CheckDecodeLimits(header.width, header.height, limits); !fits) {
        return Error{fits.ErrorMessage()};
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

// Codec timings for the moments the user waits: a camera photo entering from the gallery,
// the photo file written when it is picked, and a decorated screen saved as JPEG.
#include <benchmark/benchmark.h>
#include <spng.h>

#include <cstdlib>
#include <memory>

#include "bench/PhotoLike.h"
#include "engine/storage/ImageCodec.h"

namespace {

using bench::PhotoLike;
using engine::Image;
using Bytes = std::vector<std::uint8_t>;

// Built on the first call and then shared, so that every row works on the same 4000 x 3000 = 12
// million pixels.
const Image& CameraPhoto() {
    static const Image photo = PhotoLike(4000, 3000);
    return photo;
}

// The decode row takes this before its loop, which keeps the making and encoding of the photo out
// of its time. The dereference relies on the encode having succeeded.
const Bytes& CameraJpeg() {
    static const Bytes jpeg = *engine::EncodeJpeg(CameraPhoto(), 92);
    return jpeg;
}

// libspng as a comparison: its defaults (zlib level 6, adaptive filters), or level 1 with Sub.
Bytes EncodeWithSpng(const Image& image, bool fast) {
    // Owned by the pointer so that the early return below frees it too.
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(SPNG_CTX_ENCODER),
                                                                spng_ctx_free);
    // The encoder collects its output in memory of its own; spng_get_png_buffer has nothing to
    // hand over without this.
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    if (fast) {
        spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
        spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB);
    }
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(image.width);
    header.height = static_cast<std::uint32_t>(image.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(context.get(), &header);
    // SPNG_FMT_PNG takes the pixels exactly as the header describes them, so the length has to be
    // width x height x 4: 48,000,000 bytes for the camera photo. Finalizing writes the closing
    // chunk that completes the file. A failure gives an empty result.
    if (spng_encode_image(context.get(), image.pixels.data(), image.pixels.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0) {
        return {};
    }
    std::size_t size = 0;
    int error = 0;
    // Ownership of the malloc'd buffer passes to the caller here, hence std::free. The copy into
    // Bytes below is part of the time measured.
    std::unique_ptr<void, decltype(&std::free)> buffer(
        spng_get_png_buffer(context.get(), &size, &error), std::free);
    const auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
    return Bytes(bytes, bytes + size);
}

void ReportBytes(benchmark::State& state, std::size_t bytes) {
    // Decimal megabytes: 5,000,000 bytes show as 5.
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_DecodeCameraJpeg(benchmark::State& state) {
    const Bytes& jpeg = CameraJpeg();
    const int maxSide = static_cast<int>(state.range(0));
    int width = 0;
    for (auto _ : state) {
        auto image = engine::DecodeImage(jpeg, {}, {.maxLongestSide = maxSide});
        width = image->width;
        benchmark::DoNotOptimize(image);
    }
    // The width of the last decode, which shows what size the row's limit really produced.
    state.counters["width"] = width;
    ReportBytes(state, jpeg.size());
}
BENCHMARK(BM_DecodeCameraJpeg)->Arg(0)->Arg(2560)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_DecodePhotoFilePng(benchmark::State& state) {
    // Static because the library may call this function several times while it settles on an
    // iteration count; the encode then runs once and outside the loop.
    static const Bytes png = *engine::EncodePng(CameraPhoto());
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::DecodeImage(png));
    }
    ReportBytes(state, png.size());
}
BENCHMARK(BM_DecodePhotoFilePng)->Unit(benchmark::kMillisecond);

void BM_EncodePngChosen(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        auto png = engine::EncodePng(CameraPhoto());
        size = png->size();
        benchmark::DoNotOptimize(png);
    }
    ReportBytes(state, size);
}
BENCHMARK(BM_EncodePngChosen)->Unit(benchmark::kMillisecond);

void BM_EncodePngSpng(benchmark::State& state) {
    // The level1_sub argument: 1 selects level 1 with Sub, 0 the library's defaults.
    const bool fast = state.range(0) != 0;
    std::size_t size = 0;
    for (auto _ : state) {
        Bytes png = EncodeWithSpng(CameraPhoto(), fast);
        size = png.size();
        benchmark::DoNotOptimize(png);
    }
    ReportBytes(state, size);
}
BENCHMARK(BM_EncodePngSpng)
    ->ArgName("level1_sub")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

void BM_EncodeScreenJpegQ90(benchmark::State& state) {
    static const Image screen = PhotoLike(1080, 1920);
    std::size_t size = 0;
    for (auto _ : state) {
        auto jpeg = engine::EncodeJpeg(screen, 90);
        size = jpeg->size();
        benchmark::DoNotOptimize(jpeg);
    }
    ReportBytes(state, size);
}
BENCHMARK(BM_EncodeScreenJpegQ90)->Unit(benchmark::kMillisecond);

}  // namespace

// Codec timings for the moments the user waits: a camera photo entering from the gallery,
// the photo file written when it is picked, and a decorated screen saved as JPEG.
#include <benchmark/benchmark.h>
#include <spng.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>

#include "engine/storage/ImageCodec.h"

namespace {

using engine::Image;
using Bytes = std::vector<std::uint8_t>;

// Smooth shading, a few hard-edged shapes and sensor-like noise, so that the codecs see the
// kind of detail a phone photo has (a flat gradient would compress unrealistically well).
Image PhotoLike(int width, int height) {
    Image image = Image::Blank(width, height);
    std::mt19937 random(2024);
    std::normal_distribution<float> noise(0.0f, 4.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / width, v = static_cast<float>(y) / height;
            const float dx = u - 0.6f, dy = v - 0.4f;
            const bool inDisc = dx * dx + dy * dy < 0.03f;
            const bool inBar = std::fmod(u * 7.0f + v * 3.0f, 1.0f) < 0.12f;
            float rgb[3] = {
                120 + 80 * std::sin(u * 9.0f) + 30 * std::cos(v * 23.0f + u * 5.0f),
                110 + 70 * std::cos(v * 7.0f) + 25 * std::sin(u * 31.0f),
                100 + 60 * std::sin((u + v) * 11.0f),
            };
            if (inDisc) {
                rgb[0] = 220, rgb[1] = 180, rgb[2] = 150 + 40 * std::sin(u * 200.0f);
            } else if (inBar) {
                rgb[0] *= 0.4f, rgb[1] *= 0.5f, rgb[2] *= 0.45f;
            }
            std::uint8_t* p = image.Pixel(x, y);
            for (int c = 0; c < 3; ++c) {
                p[c] = static_cast<std::uint8_t>(std::clamp(rgb[c] + noise(random), 0.0f, 255.0f));
            }
            p[3] = 255;
        }
    }
    return image;
}

const Image& CameraPhoto() {
    static const Image photo = PhotoLike(4000, 3000);
    return photo;
}

const Bytes& CameraJpeg() {
    static const Bytes jpeg = *engine::EncodeJpeg(CameraPhoto(), 92);
    return jpeg;
}

// libspng as a comparison: its defaults (zlib level 6, adaptive filters), or level 1 with Sub.
Bytes EncodeWithSpng(const Image& image, bool fast) {
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(SPNG_CTX_ENCODER),
                                                                spng_ctx_free);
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
    if (spng_encode_image(context.get(), image.pixels.data(), image.pixels.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0) {
        return {};
    }
    std::size_t size = 0;
    int error = 0;
    std::unique_ptr<void, decltype(&std::free)> buffer(
        spng_get_png_buffer(context.get(), &size, &error), std::free);
    const auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
    return Bytes(bytes, bytes + size);
}

void ReportBytes(benchmark::State& state, std::size_t bytes) {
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
    state.counters["width"] = width;
    ReportBytes(state, jpeg.size());
}
BENCHMARK(BM_DecodeCameraJpeg)->Arg(0)->Arg(2560)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_DecodePhotoFilePng(benchmark::State& state) {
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

// Finger painting on a full-size 1080 x 1920 canvas: one frame of a fast stroke must paint
// its dabs and mark only their blocks for upload, well inside a 60 Hz frame. The pad's dab is
// measured next to a kernel written for speed alone, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/drawing/EP_DrawPad.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

constexpr int kCanvasWidth = 1080;
constexpr int kCanvasHeight = 1920;
constexpr engine::Color kBrush{0.9f, 0.35f, 0.2f, 1.0f};

// A headless engine with a 1080 x 1920 screen, a main camera and a draw pad past its first
// frame. Its stroke-end capture needs a render backend, so the benchmarks end no strokes.
struct PadWorld {
    PadWorld() {
        engine::Log::SetStandardErrorEnabled(false);
        auto& screen = engine.GetService<engine::Screen>();
        screen.width = kCanvasWidth;
        screen.height = kCanvasHeight;
        engine::Scene& scene = engine.scenes().EnsureActiveScene();
        engine::GameObject* cameraObject = scene.CreateRoot("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        pad = scene.CreateRoot("paintCanvas")->AddComponent<app::EP_DrawPad>();
        engine.Step(1.0f / 60.0f);
        pad->ChangeToolTo("Pen");
    }
    ~PadWorld() { engine::Log::SetStandardErrorEnabled(true); }

    engine::Engine engine;
    app::EP_DrawPad* pad = nullptr;
};

// Dab centres half a pixel apart (smoothness 2) along a slanted line across the canvas,
// at fractional positions, as a stroke's curves place them.
std::vector<engine::Vector2> DabCentres() {
    std::vector<engine::Vector2> centres;
    for (int i = 0; i < 4096; ++i) {
        const float along = 0.5f * static_cast<float>(i);
        centres.push_back({40.0f + std::fmod(along * 0.8f, 1000.0f) + 0.3f,
                           40.0f + std::fmod(along * 0.6f, 1840.0f) + 0.7f});
    }
    return centres;
}

// The reference: the pad's dab (the same block, centre, blend and byte rounding) written for
// speed alone. The blend factors of a radius come from a table made once; the loop blends
// four RGBA float pixels per step with SSE2 and writes their bytes straight into a texture's
// top-down RGBA8 rows, in the same pass. Other machines get the same loop in scalar code.
class ReferenceDab {
  public:
    ReferenceDab(int width, int height, float radius)
        : width_(width),
          height_(height),
          radius_(radius),
          extent_(static_cast<int>(radius) + 2),
          stride_(2 * extent_ + 1) {
        canvas.assign(static_cast<std::size_t>(width) * height * 4, 0.0f);
        bytes.assign(static_cast<std::size_t>(width) * height * 4, 0);
        table_.resize(static_cast<std::size_t>(stride_) * stride_);
        for (int dy = -extent_; dy <= extent_; ++dy) {
            for (int dx = -extent_; dx <= extent_; ++dx) {
                const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                table_[Index(dx, dy)] = radius > 0.0f ? std::clamp(d / radius, 0.0f, 1.0f) : 1.0f;
            }
        }
    }

    void Dab(engine::Vector2 pos, engine::Color brush) {
        const float w0 = static_cast<float>(width_);
        const float h0 = static_cast<float>(height_);
        const float lowerX = std::clamp(pos.x - radius_, 0.0f, w0);
        const float lowerY = std::clamp(pos.y - radius_, 0.0f, h0);
        const int w = static_cast<int>(std::clamp(pos.x + radius_, 0.0f, w0) - lowerX);
        const int h = static_cast<int>(std::clamp(pos.y + radius_, 0.0f, h0) - lowerY);
        const int x0 = static_cast<int>(lowerX);
        const int y0 = static_cast<int>(lowerY);
        for (int i = 0; i < h; ++i) {
            const int y = y0 + i;
            const float* blend = &table_[Index(-(w / 2), i - h / 2)];
            float* pixels = &canvas[(static_cast<std::size_t>(y) * width_ + x0) * 4];
            std::uint8_t* out =
                &bytes[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x0) * 4];
            BlendRow(pixels, out, blend, w, brush);
        }
    }

    std::vector<float> canvas;        // RGBA floats, rows bottom-up
    std::vector<std::uint8_t> bytes;  // RGBA8, rows top-down, as a texture holds them

  private:
    std::size_t Index(int dx, int dy) const {
        return static_cast<std::size_t>(dy + extent_) * stride_ + (dx + extent_);
    }

#if defined(__SSE2__)
    static __m128i Quantize(__m128 v) {
        const __m128 clamped = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f));
        return _mm_cvttps_epi32(
            _mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    }
    static __m128 BlendPixel(const float* pixel, __m128 brush, float blend) {
        const __m128 old = _mm_loadu_ps(pixel);
        return _mm_add_ps(brush, _mm_mul_ps(_mm_sub_ps(old, brush), _mm_set1_ps(blend)));
    }

    static void BlendRow(float* pixels, std::uint8_t* out, const float* blend, int w,
                         engine::Color color) {
        const __m128 brush = _mm_setr_ps(color.r, color.g, color.b, color.a);
        int j = 0;
        for (; j + 4 <= w; j += 4) {
            __m128i q[4];
            for (int k = 0; k < 4; ++k) {
                float* pixel = pixels + 4 * (j + k);
                const __m128 v = BlendPixel(pixel, brush, blend[j + k]);
                _mm_storeu_ps(pixel, v);
                q[k] = Quantize(v);
            }
            const __m128i packed =
                _mm_packus_epi16(_mm_packs_epi32(q[0], q[1]), _mm_packs_epi32(q[2], q[3]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * j), packed);
        }
        for (; j < w; ++j) {
            float* pixel = pixels + 4 * j;
            const __m128 v = BlendPixel(pixel, brush, blend[j]);
            _mm_storeu_ps(pixel, v);
            const __m128i q = Quantize(v);
            const int word = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(q, q), q));
            std::copy_n(reinterpret_cast<const std::uint8_t*>(&word), 4, out + 4 * j);
        }
    }
#else
    static void BlendRow(float* pixels, std::uint8_t* out, const float* blend, int w,
                         engine::Color color) {
        const float brush[4] = {color.r, color.g, color.b, color.a};
        for (int j = 0; j < w; ++j) {
            for (int c = 0; c < 4; ++c) {
                float& v = pixels[4 * j + c];
                v = brush[c] + (v - brush[c]) * blend[j];
                out[4 * j + c] =
                    static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
        }
    }
#endif

    int width_, height_;
    float radius_;
    int extent_, stride_;
    std::vector<float> table_;
};

// Both kernels paint the same dabs onto empty canvases; their bytes must agree to within one
// step per channel, or the comparison would not be of the same work.
bool KernelsAgree(float radius) {
    PadWorld world;
    app::EP_DrawPad& pad = *world.pad;
    pad.currentColor = kBrush;
    ReferenceDab reference(kCanvasWidth, kCanvasHeight, radius);
    const std::vector<engine::Vector2> centres = DabCentres();
    for (std::size_t i = 0; i < centres.size(); i += 97) {
        pad.ColorThePoint(centres[i], radius, *pad.texture);
        reference.Dab(centres[i], kBrush);
    }
    const std::vector<std::uint8_t>& padBytes = pad.texture->image().pixels;
    return std::ranges::equal(padBytes, reference.bytes, [](std::uint8_t a, std::uint8_t b) {
        return std::abs(static_cast<int>(a) - static_cast<int>(b)) <= 1;
    });
}

enum class Kernel { Pad, Reference };

// One dab per iteration, of the radius given, at stroke-like positions over the canvas.
void BM_Dab(benchmark::State& state, Kernel kernel) {
    const float radius = static_cast<float>(state.range(0));
    if (!KernelsAgree(radius)) {
        state.SkipWithError("the reference kernel paints other pixels than the pad");
        return;
    }
    const std::vector<engine::Vector2> centres = DabCentres();
    std::size_t next = 0;
    if (kernel == Kernel::Pad) {
        PadWorld world;
        app::EP_DrawPad& pad = *world.pad;
        pad.currentColor = kBrush;
        for (auto _ : state) {
            pad.ColorThePoint(centres[next], radius, *pad.texture);
            next = (next + 1) % centres.size();
        }
        benchmark::DoNotOptimize(pad.nowTexture.data());
    } else {
        ReferenceDab reference(kCanvasWidth, kCanvasHeight, radius);
        for (auto _ : state) {
            reference.Dab(centres[next], kBrush);
            next = (next + 1) % centres.size();
        }
        benchmark::DoNotOptimize(reference.bytes.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_Dab, Pad, Kernel::Pad)->Arg(6)->Arg(24)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_Dab, Reference, Kernel::Reference)
    ->Arg(6)
    ->Arg(24)
    ->Unit(benchmark::kNanosecond);

// One frame of a stroke with the tool given that runs corner to corner and back, 24 pixels per
// frame (a quick swipe). After each frame's upload mark the counters read what the texture
// would send to the graphics processor, against the size of the whole canvas.
void BM_DrawPadStrokeFrame(benchmark::State& state, const std::string& tool) {
    PadWorld world;
    app::EP_DrawPad& pad = *world.pad;
    pad.ChangeToolTo(tool);
    const engine::Vector2 from{10, 10};
    const engine::Vector2 to{kCanvasWidth - 10, kCanvasHeight - 10};
    const float length = engine::Vector2::Distance(from, to);
    float travelled = 0.0f;
    double uploaded = 0.0;
    pad.texture->MarkUploaded();
    pad.OnPressDownDrawPad(from);
    for (auto _ : state) {
        const float along = std::fmod(travelled, 2.0f * length);
        const float t = (along <= length ? along : 2.0f * length - along) / length;
        pad.OnDrawing(engine::Vector2::Lerp(from, to, t));
        if (const std::optional<engine::Rect> upload = pad.texture->PendingUpload())
            uploaded += static_cast<double>(upload->width * upload->height) * 4.0;
        pad.texture->MarkUploaded();
        travelled += 24.0f;
    }
    state.counters["bytes_uploaded_per_frame"] =
        benchmark::Counter(uploaded, benchmark::Counter::kAvgIterations);
    state.counters["canvas_bytes"] = static_cast<double>(pad.texture->image().pixels.size());
}
BENCHMARK_CAPTURE(BM_DrawPadStrokeFrame, pen, std::string("Pen"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawPadStrokeFrame, marker, std::string("Marker"))
    ->Unit(benchmark::kMicrosecond);

// Clearing writes and uploads the whole canvas: the cost of leaving or saving a photo.
void BM_DrawPadClearCanvas(benchmark::State& state) {
    PadWorld world;
    for (auto _ : state) {
        world.pad->ClearCanvas();
        world.pad->texture->MarkUploaded();
    }
}
BENCHMARK(BM_DrawPadClearCanvas)->Unit(benchmark::kMillisecond);

}  // namespace

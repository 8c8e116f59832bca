#include "app/drawing/DabRow.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace app::draw_pad {

#if defined(__SSE2__)

namespace {

static_assert(sizeof(engine::Color) == sizeof(__m128));
static_assert(sizeof(engine::Color32) == sizeof(std::int32_t));

// One pixel's four channels in one register, with the scalar arithmetic lane by lane: the
// blend of engine::Color::Lerp, then the clamp to 0..1, the scale to 0..255 and the
// truncation of engine::Color32::From.
__m128i BlendAndRound(engine::Color& pixel, float factor, __m128 brush) {
    float* channels = &pixel.r;
    const __m128 old = _mm_loadu_ps(channels);
    const __m128 blended =
        _mm_add_ps(brush, _mm_mul_ps(_mm_sub_ps(old, brush), _mm_set1_ps(factor)));
    _mm_storeu_ps(channels, blended);
    const __m128 clamped = _mm_min_ps(_mm_max_ps(blended, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    return _mm_cvttps_epi32(
        _mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
}

}  // namespace

// Four pixels per step, whose sixteen channel values (0..255 each) are packed to bytes
// together; the last few one by one.
void BlendDabRow(std::span<engine::Color> pixels, const float* factors, const engine::Color& brush,
                 engine::Color32* out) {
    const __m128 from = _mm_loadu_ps(&brush.r);
    std::size_t j = 0;
    for (; j + 4 <= pixels.size(); j += 4) {
        const __m128i p01 = _mm_packs_epi32(BlendAndRound(pixels[j], factors[j], from),
                                            BlendAndRound(pixels[j + 1], factors[j + 1], from));
        const __m128i p23 = _mm_packs_epi32(BlendAndRound(pixels[j + 2], factors[j + 2], from),
                                            BlendAndRound(pixels[j + 3], factors[j + 3], from));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), _mm_packus_epi16(p01, p23));
    }
    for (; j < pixels.size(); ++j) {
        const __m128i channels = BlendAndRound(pixels[j], factors[j], from);
        const __m128i halves = _mm_packs_epi32(channels, channels);
        const std::int32_t packed = _mm_cvtsi128_si32(_mm_packus_epi16(halves, halves));
        std::uint8_t bytes[4];  // r, g, b, a in memory order, as in the four-pixel store
        std::memcpy(bytes, &packed, sizeof bytes);
        out[j] = {bytes[0], bytes[1], bytes[2], bytes[3]};
    }
}

#else

void BlendDabRow(std::span<engine::Color> pixels, const float* factors, const engine::Color& brush,
                 engine::Color32* out) {
    for (std::size_t j = 0; j < pixels.size(); ++j) {
        pixels[j] = engine::Color::Lerp(brush, pixels[j], factors[j]);
        out[j] = engine::Color32::From(pixels[j]);
    }
}

#endif

}  // namespace app::draw_pad

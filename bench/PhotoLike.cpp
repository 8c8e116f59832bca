/*
 * Computes an RGBA test picture pixel by pixel: sine shading first, then a disc or darkened
 * diagonal bars over it, then Gaussian noise. One generator serves the whole picture in row,
 * column and channel order, so reordering the loops changes the result even with the same seed.
 */
#include "bench/PhotoLike.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace bench {

engine::Image PhotoLike(int width, int height) {
    engine::Image image = engine::Image::Blank(width, height);
    std::mt19937 random(2024);
    std::normal_distribution<float> noise(0.0f, 4.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / width, v = static_cast<float>(y) / height;
            const float dx = u - 0.6f, dy = v - 0.4f;
            // A radius of about 0.173 of each side, so an ellipse unless the picture is square:
            // 693 by 520 pixels at 4000 x 3000.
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
                // Clamped first, since converting a float outside the byte's range is undefined.
                p[c] = static_cast<std::uint8_t>(std::clamp(rgb[c] + noise(random), 0.0f, 255.0f));
            }
            p[3] = 255;
        }
    }
    return image;
}

}  // namespace bench

#pragma once

#include <cstdint>
#include <vector>

#include "engine/storage/Image.h"

namespace engine::test {

// Smooth colour ramps with a varying alpha: compresses like a photo and shows any shift,
// flip or channel swap.
inline Image TestPattern(int width, int height) {
    Image image = Image::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / (width > 1 ? width - 1 : 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / (height > 1 ? height - 1 : 1));
            p[2] = static_cast<std::uint8_t>((x + y) * 127 / (width + height));
            p[3] = static_cast<std::uint8_t>(255 - (x * 7 + y * 3) % 64);
        }
    }
    return image;
}

// The largest difference of any colour channel between two images of one size.
inline int MaxColourDifference(const Image& a, const Image& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        if (i % 4 != 3) {
            const int d = a.pixels[i] - b.pixels[i];
            worst = d > worst ? d : (-d > worst ? -d : worst);
        }
    }
    return worst;
}

}  // namespace engine::test

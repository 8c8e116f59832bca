#include "engine/storage/ImageResize.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {
namespace {

int Scaled(int side, int longest, int maxLongestSide) {
    const auto scaled = static_cast<std::int64_t>(side) * maxLongestSide / longest;
    return std::max<int>(1, static_cast<int>(scaled));
}

// Averages the source block that falls on output pixel (x, y).
void AverageBlock(const Image& source, Image& out, int x, int y) {
    const int x0 = static_cast<int>(static_cast<std::int64_t>(x) * source.width / out.width);
    const int x1 = std::max(
        x0 + 1, static_cast<int>(static_cast<std::int64_t>(x + 1) * source.width / out.width));
    const int y0 = static_cast<int>(static_cast<std::int64_t>(y) * source.height / out.height);
    const int y1 = std::max(
        y0 + 1, static_cast<int>(static_cast<std::int64_t>(y + 1) * source.height / out.height));
    std::array<std::uint64_t, 4> sum{};
    for (int sy = y0; sy < y1; ++sy) {
        const std::uint8_t* p = source.Pixel(x0, sy);
        for (int sx = x0; sx < x1; ++sx, p += 4) {
            for (int c = 0; c < 4; ++c) {
                sum[static_cast<std::size_t>(c)] += p[c];
            }
        }
    }
    const auto count = static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
    std::uint8_t* o = out.Pixel(x, y);
    for (int c = 0; c < 4; ++c) {
        o[c] = static_cast<std::uint8_t>((sum[static_cast<std::size_t>(c)] + count / 2) / count);
    }
}

}  // namespace

Image ShrinkToFit(Image image, int maxLongestSide) {
    const int longest = std::max(image.width, image.height);
    if (maxLongestSide <= 0 || longest <= maxLongestSide || image.Empty()) {
        return image;
    }
    Image out = Image::Blank(Scaled(image.width, longest, maxLongestSide),
                             Scaled(image.height, longest, maxLongestSide));
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            AverageBlock(image, out, x, y);
        }
    }
    return out;
}

}  // namespace engine

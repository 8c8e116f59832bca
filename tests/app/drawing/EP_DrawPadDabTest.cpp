#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/drawing/EP_DrawPad.h"
#include "tests/app/drawing/DrawPadWorld.h"

namespace {

using drawing_test::DrawPadWorld;
using engine::Color;
using engine::Vector2;

// A canvas that is not one colour, so that every blend shows: channels vary with the pixel.
std::vector<Color> Pattern(int width, int height) {
    std::vector<Color> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(
                {static_cast<float>(x % 17) / 16.0f, static_cast<float>(y % 13) / 12.0f,
                 static_cast<float>((x + y) % 7) / 6.0f, static_cast<float>((x * y) % 5) / 4.0f});
        }
    }
    return pixels;
}

struct Block {
    int x0, y0, w, h;
};

// A dab worked out pixel by pixel, straight from its definition: the block between the
// clamped corners, each cell blended from the brush (at the block's centre cell) to its old
// colour (at the radius and beyond) by distance over radius. Returns the block.
Block PlainDab(std::vector<Color>& canvas, int width, int height, Vector2 pos, float radius,
               Color brush) {
    const float right = static_cast<float>(width);
    const float top = static_cast<float>(height);
    const float lowX = std::clamp(pos.x - radius, 0.0f, right);
    const float lowY = std::clamp(pos.y - radius, 0.0f, top);
    const Block block{static_cast<int>(lowX), static_cast<int>(lowY),
                      static_cast<int>(std::clamp(pos.x + radius, 0.0f, right) - lowX),
                      static_cast<int>(std::clamp(pos.y + radius, 0.0f, top) - lowY)};
    for (int i = 0; i < block.h; ++i) {
        for (int j = 0; j < block.w; ++j) {
            const double d = std::hypot(j - block.w / 2, i - block.h / 2);
            const double f = std::clamp(d / radius, 0.0, 1.0);
            Color& c = canvas[static_cast<std::size_t>(block.y0 + i) * width + block.x0 + j];
            c = {static_cast<float>(brush.r + (c.r - brush.r) * f),
                 static_cast<float>(brush.g + (c.g - brush.g) * f),
                 static_cast<float>(brush.b + (c.b - brush.b) * f),
                 static_cast<float>(brush.a + (c.a - brush.a) * f)};
        }
    }
    return block;
}

int ByteOf(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Channels of the canvas copy further apart than 1/255, and texture bytes further apart than
// one step, over the whole canvas.
struct Mismatches {
    int colours = 0;
    int bytes = 0;
};

Mismatches Compare(const app::EP_DrawPad& pad, const std::vector<Color>& colours,
                   const std::vector<engine::Color32>& bytes) {
    Mismatches found;
    const int width = pad.texture->width();
    for (std::size_t k = 0; k < colours.size(); ++k) {
        const Color got = pad.nowTexture[k];
        const Color want = colours[k];
        const engine::Color32 shown =
            pad.texture->GetPixel(static_cast<int>(k) % width, static_cast<int>(k) / width);
        const float gotChannels[] = {got.r, got.g, got.b, got.a};
        const float wantChannels[] = {want.r, want.g, want.b, want.a};
        const int shownBytes[] = {shown.r, shown.g, shown.b, shown.a};
        const int wantBytes[] = {bytes[k].r, bytes[k].g, bytes[k].b, bytes[k].a};
        for (int c = 0; c < 4; ++c) {
            found.colours += std::abs(gotChannels[c] - wantChannels[c]) > 1.0f / 255.0f;
            found.bytes += std::abs(shownBytes[c] - wantBytes[c]) > 1;
        }
    }
    return found;
}

// The pad's dabs against the plain ones, dab after dab on one patterned canvas, for small,
// pen, marker and large radii: centres inside, on fractions of a pixel, on every edge and
// corner, partly and wholly off the canvas. Pixels outside each block must keep their values.
TEST(EP_DrawPadDab, DabsMatchAPlainPixelByPixelEvaluation) {
    const Vector2 centres[] = {{54.0f, 96.0f},   {50.3f, 80.7f},  {1.0f, 1.0f},    {0.0f, 120.0f},
                               {107.6f, 191.2f}, {-2.0f, 60.0f},  {109.0f, 30.0f}, {70.5f, 0.5f},
                               {20.25f, 190.0f}, {300.0f, 50.0f}, {54.0f, 96.0f}};
    const Color brush{0.2f, 0.6f, 0.9f, 0.8f};
    for (const float radius : {1.0f, 2.5f, 3.0f, 6.0f, 24.0f}) {
        DrawPadWorld world;
        app::EP_DrawPad& pad = *world.pad;
        const int width = pad.texture->width();
        const int height = pad.texture->height();
        std::vector<Color> colours = Pattern(width, height);
        std::vector<engine::Color32> bytes = pad.texture->GetPixels();
        pad.nowTexture = colours;
        pad.currentColor = brush;
        for (const Vector2 centre : centres) {
            SCOPED_TRACE(testing::Message()
                         << "radius " << radius << " at " << centre.x << ", " << centre.y);
            pad.ColorThePoint(centre, radius, *pad.texture);
            const Block block = PlainDab(colours, width, height, centre, radius, brush);
            for (int y = block.y0; y < block.y0 + block.h; ++y) {
                for (int x = block.x0; x < block.x0 + block.w; ++x) {
                    const Color c = colours[static_cast<std::size_t>(y) * width + x];
                    bytes[static_cast<std::size_t>(y) * width + x] = {
                        static_cast<std::uint8_t>(ByteOf(c.r)),
                        static_cast<std::uint8_t>(ByteOf(c.g)),
                        static_cast<std::uint8_t>(ByteOf(c.b)),
                        static_cast<std::uint8_t>(ByteOf(c.a))};
                }
            }
            const Mismatches found = Compare(pad, colours, bytes);
            EXPECT_EQ(found.colours, 0);
            EXPECT_EQ(found.bytes, 0);
        }
    }
}

}  // namespace

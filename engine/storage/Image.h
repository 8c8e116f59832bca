#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// An 8-bit RGBA picture, rows top-down as in image files, four bytes per pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // A width × height image of transparent black pixels.
    static Image Blank(int width, int height) {
        return {width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    }

    bool Empty() const { return width <= 0 || height <= 0; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(width) * 4; }
    std::uint8_t* Pixel(int x, int y) { return pixels.data() + Offset(x, y); }
    const std::uint8_t* Pixel(int x, int y) const { return pixels.data() + Offset(x, y); }

    friend bool operator==(const Image&, const Image&) = default;

  private:
    std::size_t Offset(int x, int y) const {
        return static_cast<std::size_t>(y) * RowBytes() + static_cast<std::size_t>(x) * 4;
    }
};

}  // namespace engine

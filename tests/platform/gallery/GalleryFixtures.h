#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/Image.h"
#include "engine/storage/ImageCodec.h"
#include "tests/engine/storage/TempFolder.h"

namespace platform::test {

using Bytes = std::vector<std::uint8_t>;

using engine::test::TempFolder;

// The left half red, the right half blue: shows which way a picture was turned.
inline engine::Image RedLeftBlueRight(int width, int height) {
    engine::Image image = engine::Image::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.Pixel(x, y);
            const bool left = x < width / 2;
            p[0] = left ? 230 : 20;
            p[2] = left ? 20 : 230;
            p[3] = 255;
        }
    }
    return image;
}

inline Bytes Jpeg(const engine::Image& image) {
    return *engine::EncodeJpeg(image, 90);
}

inline Bytes Png(const engine::Image& image) {
    return *engine::EncodePng(image);
}

// A JPEG with an EXIF block (little-endian TIFF) that holds only the orientation.
inline Bytes WithExifOrientation(Bytes jpeg, std::uint8_t orientation) {
    // clang-format off
    const Bytes segment = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,   // APP1, length 34
                           'I',  'I',  42,   0,    8,   0,   0,   0,           // TIFF header
                           1,    0,                                            // one entry
                           0x12, 0x01, 3,    0,    1,   0,   0,   0,           // orientation
                           orientation, 0, 0, 0,                               // its value
                           0,    0,    0,    0};                               // no next entry
    // clang-format on
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

// Writes the bytes and gives the file a modification time that many seconds ago.
inline std::filesystem::path WriteFile(const std::filesystem::path& path, const Bytes& bytes,
                                       int secondsAgo = 0) {
    std::filesystem::create_directories(path.parent_path());
    (void)engine::Files::Write(path, bytes);
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    return path;
}

}  // namespace platform::test

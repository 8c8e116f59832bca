// Camera and print workflows also produce grey and CMYK JPEGs; they must decode to RGBA.
#include <gtest/gtest.h>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstdlib>

#include "engine/storage/ImageCodec.h"

namespace engine {
namespace {

// A flat-coloured JPEG in the given colour space, straight from libjpeg.
std::vector<std::uint8_t> FlatJpeg(J_COLOR_SPACE space, int components,
                                   std::vector<std::uint8_t> pixel, bool adobeMarker) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 8;
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    info.write_Adobe_marker = adobeMarker ? TRUE : FALSE;
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row;
    for (int x = 0; x < 16; ++x) {
        row.insert(row.end(), pixel.begin(), pixel.end());
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

TEST(JpegColourSpaceTest, GreyAndCmykBecomeOpaqueRgba) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> jpeg;
        int red, green, blue;
    };
    // Adobe's CMYK stores inverted inks: 255 is no ink. (0, 255, 255, 255) is full cyan.
    const Case cases[] = {
        {"grey", FlatJpeg(JCS_GRAYSCALE, 1, {90}, false), 90, 90, 90},
        {"adobe cmyk cyan", FlatJpeg(JCS_CMYK, 4, {0, 255, 255, 255}, true), 0, 255, 255},
        {"adobe cmyk half black", FlatJpeg(JCS_CMYK, 4, {255, 255, 255, 128}, true), 128, 128, 128},
    };
    for (const Case& c : cases) {
        Result<Image> image = DecodeImage(c.jpeg);
        ASSERT_TRUE(image) << c.name << ": " << image.ErrorMessage();
        ASSERT_EQ(image->width, 16) << c.name;
        const std::uint8_t* p = image->Pixel(7, 4);
        EXPECT_NEAR(p[0], c.red, 3) << c.name;
        EXPECT_NEAR(p[1], c.green, 3) << c.name;
        EXPECT_NEAR(p[2], c.blue, 3) << c.name;
        EXPECT_EQ(p[3], 255) << c.name;
    }
}

}  // namespace
}  // namespace engine

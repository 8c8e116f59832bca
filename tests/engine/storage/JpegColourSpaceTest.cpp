// Camera and print workflows also produce grey and CMYK JPEGs; they must decode to RGBA.
#include <gtest/gtest.h>

#include "engine/storage/ImageCodec.h"
#include "tests/engine/storage/RawJpeg.h"

namespace engine {
namespace {

// A flat-coloured JPEG in the given colour space, straight from libjpeg.
std::vector<std::uint8_t> FlatJpeg(J_COLOR_SPACE space, int components,
                                   std::vector<std::uint8_t> pixel, bool adobeMarker) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < 16; ++x) {
        row.insert(row.end(), pixel.begin(), pixel.end());
    }
    return test::RawJpeg(
        16, 8, components, space,
        [adobeMarker](jpeg_compress_struct& info) {
            info.write_Adobe_marker = adobeMarker ? TRUE : FALSE;
            jpeg_set_quality(&info, 100, TRUE);
        },
        [&row](int) { return row; });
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

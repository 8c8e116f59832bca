#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/ImageCodec.h"
#include "tests/engine/storage/RawJpeg.h"
#include "tests/engine/storage/TestImages.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A grey progressive JPEG whose script refines every coefficient band `refinements` times:
// 64 × (refinements + 1) scans, each one valid.
Bytes ProgressiveGreyJpeg(int width, int height, int refinements) {
    std::vector<jpeg_scan_info> script;
    for (int band = 0; band < 64; ++band) {
        script.push_back({1, {0}, band, band, 0, refinements});
        for (int bit = refinements; bit > 0; --bit) {
            script.push_back({1, {0}, band, band, bit, bit - 1});
        }
    }
    return test::RawJpeg(
        width, height, 1, JCS_GRAYSCALE,
        [&script](jpeg_compress_struct& info) {
            info.scan_info = script.data();
            info.num_scans = static_cast<int>(script.size());
        },
        [width](int y) {
            std::vector<JSAMPLE> row(static_cast<std::size_t>(width));
            for (int x = 0; x < width; ++x) {
                row[static_cast<std::size_t>(x)] = static_cast<JSAMPLE>((x * 7 + y) % 256);
            }
            return row;
        });
}

void PutBigEndian16(Bytes& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value);
}

// A small real JPEG whose frame header claims width × height and whose bytes stop right
// after the first scan header, optionally with an end-of-image marker there.
Bytes JpegWithoutScanData(int width, int height, bool endMarker) {
    Bytes jpeg = EncodeJpeg(test::TestPattern(16, 16), 90).Value();
    for (std::size_t i = 2; i + 4 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            PutBigEndian16(jpeg, i + 5, height);
            PutBigEndian16(jpeg, i + 7, width);
        }
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) {
            const std::size_t length = static_cast<std::size_t>(jpeg[i + 2] << 8 | jpeg[i + 3]);
            jpeg.resize(i + 2 + length);
            if (endMarker) {
                jpeg.insert(jpeg.end(), {0xFF, 0xD9});
            }
            return jpeg;
        }
    }
    ADD_FAILURE() << "no scan header";
    return jpeg;
}

TEST(JpegLimitsTest, ProgressiveScansAreLimited) {
    const Bytes sane = ProgressiveGreyJpeg(64, 48, 0);
    const Bytes bomb = ProgressiveGreyJpeg(64, 48, 2);
    Result<Image> saneImage = DecodeImage(sane);
    ASSERT_TRUE(saneImage) << saneImage.ErrorMessage();
    EXPECT_EQ(saneImage->width, 64);
    Result<Image> bombImage = DecodeImage(bomb);
    ASSERT_FALSE(bombImage);
    EXPECT_NE(bombImage.ErrorMessage().find("scans"), std::string::npos)
        << bombImage.ErrorMessage();
}

TEST(JpegLimitsTest, FilesEndingBeforeTheirScanDataAreRefused) {
    for (const bool endMarker : {false, true}) {
        for (const auto& [width, height] : {std::pair{16384, 4096}, {64, 64}}) {
            Result<Image> decoded = DecodeImage(JpegWithoutScanData(width, height, endMarker));
            EXPECT_FALSE(decoded) << width << " × " << height << " end marker " << endMarker;
        }
    }
}

// A camera photo bigger than the decode limits still opens when the decoder scales it down
// within them; the larger source cap refuses what no scaling brings within them.
TEST(JpegLimitsTest, LimitsApplyToTheScaledDecode) {
    const Bytes photo = EncodeJpeg(test::TestPattern(400, 300), 90).Value();
    const DecodeLimits limits{
        .maxSide = 256, .maxPixels = 50'000, .maxSourceSide = 1000, .maxSourcePixels = 200'000};
    struct Case {
        const char* name;
        DecodeLimits limits;
        int maxLongestSide;
        bool opens;
    };
    const Case cases[] = {
        {"scaled within the limits", limits, 200, true},
        {"not scaled: the full size is beyond them", limits, 0, false},
        {"scaled, but the source is beyond its cap",
         DecodeLimits{.maxSide = 256,
                      .maxPixels = 50'000,
                      .maxSourceSide = 1000,
                      .maxSourcePixels = 100'000},
         200, false},
        {"scaled, but the source side is beyond its cap",
         DecodeLimits{
             .maxSide = 256, .maxPixels = 50'000, .maxSourceSide = 350, .maxSourcePixels = 200'000},
         200, false},
    };
    for (const Case& c : cases) {
        Result<Image> decoded = DecodeImage(photo, c.limits, {.maxLongestSide = c.maxLongestSide});
        EXPECT_EQ(static_cast<bool>(decoded), c.opens) << c.name;
        if (decoded) {
            EXPECT_LE(std::max(decoded->width, decoded->height), 200) << c.name;
        }
    }
    // The defaults take a 108-megapixel phone photo as a source, not as a decoded picture.
    EXPECT_TRUE(CheckSourceLimits(12000, 9000, DecodeLimits{}));
    EXPECT_FALSE(CheckDecodeLimits(12000, 9000, DecodeLimits{}));
}

}  // namespace
}  // namespace engine

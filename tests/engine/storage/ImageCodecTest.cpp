/*
 * Drives the image codec through its public functions: patterned or random pictures are encoded,
 * decoded and compared, and damaged files must come back as errors with a message. The helpers
 * first encode a genuine file and then patch its header bytes, so a size limit can be tried
 * without building a huge picture. Random input comes from generators with fixed seeds, so a
 * failing run can be repeated. PNG is held to exact equality, JPEG to a colour tolerance, and
 * shrinking to exact expected sizes.
 */
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <random>
#include <string>

#include "engine/storage/ImageCodec.h"
#include "engine/storage/ImageResize.h"
#include "tests/engine/storage/TestImages.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::TestPattern;

Bytes Png(const Image& image) {
    return EncodePng(image).Value();
}
Bytes Jpeg(const Image& image) {
    return EncodeJpeg(image, 90).Value();
}

// Overwrites in place, most significant byte first, so the file keeps its length. The value 16385
// in four bytes becomes 00 00 40 01; the caller must leave byteCount bytes of room after at.
void PutBigEndian(Bytes& bytes, std::size_t at, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        bytes[at + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(value >> (8 * (byteCount - 1 - i)));
    }
}

// A real PNG whose header (with a valid CRC) claims another size.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes png = Png(TestPattern(2, 2));
    // The 8-byte signature, 4-byte length and 4-byte type put the width at offset 16 and the
    // height at 20. The CRC covers the type and the 13 data bytes, 17 bytes from offset 12, so it
    // has to be computed after both sizes are written; with a stale CRC the file could be refused
    // for that instead of its size.
    PutBigEndian(png, 16, width, 4);
    PutBigEndian(png, 20, height, 4);
    PutBigEndian(png, 29, libdeflate_crc32(0, png.data() + 12, 17), 4);
    return png;
}

// A real JPEG whose frame header claims another size.
Bytes JpegClaiming(std::uint16_t width, std::uint16_t height) {
    Bytes jpeg = Jpeg(TestPattern(16, 16));
    // Starts after the two-byte start marker and looks for FF C0. Behind that marker come a 2-byte
    // length and a 1-byte precision, which puts the height at i + 5 and the width at i + 7; the
    // loop bound keeps both writes inside the file.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            PutBigEndian(jpeg, i + 5, height, 2);
            PutBigEndian(jpeg, i + 7, width, 2);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no baseline frame header";
    return jpeg;
}

TEST(ImageCodecTest, PngRoundTripIsExactForOddSizes) {
    for (auto [w, h] : {std::pair{1, 1}, {3, 1}, {1, 5}, {257, 3}, {64, 65}}) {
        const Image original = TestPattern(w, h);
        Result<Image> decoded = DecodeImage(Png(original));
        ASSERT_TRUE(decoded) << w << "x" << h << ": " << decoded.ErrorMessage();
        EXPECT_EQ(*decoded, original) << w << "x" << h;
    }
}

TEST(ImageCodecTest, LargePngSpansSeveralDataChunks) {
    Image noisy = Image::Blank(1600, 1600);
    std::mt19937 random(7);
    // Noise hardly compresses, so the 1600 × 1600 × 4 = 10,240,000 pixel bytes stay above the 8
    // MiB (8,388,608 bytes) expected of the file.
    for (auto& byte : noisy.pixels) {
        byte = static_cast<std::uint8_t>(random());
    }
    const Bytes png = Png(noisy);
    EXPECT_GT(png.size(), 8u * 1024 * 1024);
    Result<Image> decoded = DecodeImage(png);
    ASSERT_TRUE(decoded) << decoded.ErrorMessage();
    EXPECT_EQ(*decoded, noisy);
}

// A photo file carries its thumbnail in a chunk that decoders skip; anything else (no chunk,
// another format, a chunk cut short, a thumbnail placed after the picture data) gives none.
TEST(ImageCodecTest, AThumbnailTravelsInsideThePngAndChangesNothingElse) {
    const Image photo = TestPattern(40, 30);
    const Bytes thumbnail = Jpeg(TestPattern(8, 6));
    const Bytes png = EncodePng(photo, thumbnail).Value();
    Result<Image> decoded = DecodeImage(png);
    ASSERT_TRUE(decoded) << decoded.ErrorMessage();
    EXPECT_EQ(*decoded, photo);
    const auto found = FindPngThumbnail(png);
    EXPECT_EQ(Bytes(found.begin(), found.end()), thumbnail);

    // The signature and header chunk take 33 bytes, and the next chunk's length and type take 8.
    // Cutting halfway through the thumbnail leaves a chunk that promises more bytes than the file
    // holds.
    Bytes cut(png.begin(),
              png.begin() + 33 + 8 + static_cast<std::ptrdiff_t>(thumbnail.size() / 2));
    Bytes afterData = Png(photo);
    // A chunk is its data plus 12 bytes of length, type and CRC, and IEND is just those 12 bytes.
    // The CRC covers nothing outside its chunk, so the copied chunk stays valid in the other file
    // and its position is what makes the search come back empty.
    const Bytes withChunk = EncodePng(TestPattern(1, 1), thumbnail).Value();
    // The 1 × 1 file's thumbnail chunk, moved in front of the photo's IEND.
    afterData.insert(afterData.end() - 12, withChunk.begin() + 33,
                     withChunk.begin() + 33 + 12 + static_cast<std::ptrdiff_t>(thumbnail.size()));
    ASSERT_TRUE(DecodeImage(afterData)) << "the moved chunk is well formed";
    for (const Bytes& none : {Png(photo), Jpeg(photo), cut, afterData, Bytes{}})
        EXPECT_TRUE(FindPngThumbnail(none).empty());
}

TEST(ImageCodecTest, FormatIsSniffedFromContent) {
    EXPECT_EQ(SniffImageFormat(Png(TestPattern(4, 4))), ImageFormat::Png);
    EXPECT_EQ(SniffImageFormat(Jpeg(TestPattern(4, 4))), ImageFormat::Jpeg);
    // This is the signature of a real image format, yet one the sniffer does not report, so it
    // counts as Unknown.
    const std::string text = "GIF89a";
    EXPECT_EQ(SniffImageFormat(Bytes(text.begin(), text.end())), ImageFormat::Unknown);
}

TEST(ImageCodecTest, JpegRoundTripIsCloseAndOpaque) {
    const Image original = TestPattern(120, 80);
    Result<Image> decoded = DecodeImage(Jpeg(original));
    ASSERT_TRUE(decoded) << decoded.ErrorMessage();
    ASSERT_EQ(decoded->width, 120);
    ASSERT_EQ(decoded->height, 80);
    // JPEG is lossy, so colours are compared within a tolerance. It also stores no alpha, so the
    // loop below checks the fourth byte of each pixel for 255.
    EXPECT_LE(test::MaxColourDifference(*decoded, original), 12);
    for (std::size_t i = 3; i < decoded->pixels.size(); i += 4) {
        ASSERT_EQ(decoded->pixels[i], 255);
    }
}

TEST(ImageCodecTest, MaxLongestSideBoundsTheResult) {
    struct Case {
        const char* name;
        bool jpeg;
        int width, height, maxSide, expectedWidth, expectedHeight;
    };
    // JPEG can be decoded at eighths of its size. For 400 × 300 within 256, 6/8 gives 300 and is
    // too wide, so 5/8 gives 250 × 187.5, rounded up to 188. Even 1/8 leaves 50 for a limit of 40,
    // so a further shrink follows. PNG reaches the limit itself: 300 × 256 / 400 = 192. For 1000 ×
    // 2 within 100 the height would be 0.2, and it is held at 1.
    const Case cases[] = {
        {"jpeg 5/8 reduction", true, 400, 300, 256, 250, 188},
        {"jpeg portrait", true, 300, 400, 256, 188, 250},
        {"jpeg already fits", true, 400, 300, 400, 400, 300},
        {"jpeg below 1/8 is shrunk further", true, 400, 300, 40, 40, 30},
        {"png is shrunk by averaging", false, 400, 300, 256, 256, 192},
        {"png already fits", false, 30, 20, 256, 30, 20},
        {"thin png keeps one pixel", false, 1000, 2, 100, 100, 1},
    };
    for (const Case& c : cases) {
        const Image original = TestPattern(c.width, c.height);
        const Bytes bytes = c.jpeg ? Jpeg(original) : Png(original);
        Result<Image> decoded = DecodeImage(bytes, {}, {.maxLongestSide = c.maxSide});
        ASSERT_TRUE(decoded) << c.name << ": " << decoded.ErrorMessage();
        EXPECT_EQ(decoded->width, c.expectedWidth) << c.name;
        EXPECT_EQ(decoded->height, c.expectedHeight) << c.name;
        EXPECT_EQ(decoded->pixels.size(), decoded->RowBytes() * decoded->height) << c.name;
    }
}

TEST(ImageCodecTest, ShrunkPngAveragesItsColours) {
    Image stripes = Image::Blank(4, 2);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) {
            std::uint8_t* p = stripes.Pixel(x, y);
            // Columns alternate 200 and 100, so each output pixel covers one of both and must be
            // 150; picking a single source pixel would give 200 or 100. All pixels are equally
            // opaque, so weighting by alpha would not change the mean.
            p[0] = x % 2 == 0 ? 200 : 100;
            p[3] = 255;
        }
    }
    Result<Image> decoded = DecodeImage(Png(stripes), {}, {.maxLongestSide = 2});
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->Pixel(0, 0)[0], 150);
    EXPECT_EQ(decoded->Pixel(1, 0)[0], 150);
}

// A PNG wanted small is shrunk while it decodes; the result is the same as shrinking the
// whole picture afterwards.
TEST(ImageCodecTest, ShrinkingWhileDecodingMatchesShrinkingAfter) {
    struct Case {
        int width, height, side;
    };
    // The sizes include a ratio that is not whole (97 to 40), strips whose short side would fall
    // below one pixel, an exact fit that must stay untouched, and a picture one pixel too wide.
    for (const Case& c : {Case{97, 61, 40}, Case{3, 500, 64}, Case{500, 3, 64}, Case{64, 64, 64},
                          Case{65, 64, 64}, Case{1, 3000, 7}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Image source = TestPattern(c.width, c.height);
        Result<Image> decoded = DecodeImage(Png(source), {}, {.maxLongestSide = c.side});
        ASSERT_TRUE(decoded) << decoded.ErrorMessage();
        EXPECT_EQ(*decoded, ShrinkToFit(source, c.side));
    }
}

TEST(ImageCodecTest, OversizedHeadersAreRefusedBeforeDecoding) {
    // With a generous side limit only the pixel count stops these; a decoder that allocated
    // first would try to take 14 GB.
    const DecodeLimits pixelLimit{.maxSide = 65535, .maxPixels = 1'000'000};
    struct Case {
        const char* name;
        Bytes bytes;
        DecodeLimits limits;
    };
    // Each case breaks one limit. 16385 × 10 is just 163,850 pixels, so its side is what counts,
    // while 60000 × 60000 keeps its sides under 65535 and fails on 3.6 billion pixels.
    const Case cases[] = {
        {"png over the side limit", PngClaiming(16385, 10), {}},
        {"png over the pixel count", PngClaiming(60000, 60000), pixelLimit},
        {"jpeg over the side limit", JpegClaiming(20000, 100), {}},
        {"jpeg over the pixel count", JpegClaiming(60000, 60000), pixelLimit},
    };
    for (const Case& c : cases) {
        Result<Image> decoded = DecodeImage(c.bytes, c.limits);
        ASSERT_FALSE(decoded) << c.name;
        EXPECT_FALSE(decoded.ErrorMessage().empty()) << c.name;
    }
    // The picture data does not match the claimed size, so an error alone could come from decoding
    // it. The word in the message shows that the limit check refused the file.
    EXPECT_NE(DecodeImage(PngClaiming(60000, 60000), pixelLimit).ErrorMessage().find("limits"),
              std::string::npos);
}

TEST(ImageCodecTest, BrokenInputsAreErrors) {
    const Bytes png = Png(TestPattern(40, 30));
    const Bytes jpeg = Jpeg(TestPattern(40, 30));
    std::mt19937 random(1);
    Bytes noise(500);
    for (auto& byte : noise) {
        byte = static_cast<std::uint8_t>(random());
    }
    auto withPrefix = [&](const Bytes& source, std::size_t keep) {
        Bytes out(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(keep));
        out.insert(out.end(), noise.begin(), noise.end());
        return out;
    };
    auto truncated = [](const Bytes& source, std::size_t size) {
        return Bytes(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(size));
    };
    // The cuts fall at format boundaries: 8 bytes is the PNG signature, 33 adds the header chunk,
    // and 3 bytes of JPEG hold the start marker and the first byte of the next one. Dropping 30
    // bytes removes the 12-byte IEND, the 4-byte CRC before it and the last 14 bytes of data.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"random", noise},
        {"png signature only", truncated(png, 8)},
        {"png header only", truncated(png, 33)},
        {"png cut in the data", truncated(png, png.size() / 2)},
        {"png cut near the end of its data", truncated(png, png.size() - 30)},
        {"png signature then noise", withPrefix(png, 8)},
        {"jpeg start only", truncated(jpeg, 3)},
        {"jpeg cut in the headers", truncated(jpeg, 100)},
        {"jpeg cut in the data", truncated(jpeg, jpeg.size() / 2)},
        {"jpeg start then noise", withPrefix(jpeg, 3)},
    };
    for (const auto& [name, bytes] : cases) {
        // Decoding at full size (0) and shrinking to 8 must both report the damage, so a partly
        // filled picture may not pass as a result.
        for (const int side : {0, 8}) {
            Result<Image> decoded = DecodeImage(bytes, {}, {.maxLongestSide = side});
            EXPECT_FALSE(decoded) << name << " at " << side;
            if (!decoded) {
                EXPECT_FALSE(decoded.ErrorMessage().empty()) << name;
            }
        }
    }
}

// Flipped bytes may still decode (JPEG tolerates much), but never crash or lie about the size.
TEST(ImageCodecTest, CorruptedBytesNeverCrash) {
    const Bytes sources[] = {Png(TestPattern(48, 32)), Jpeg(TestPattern(48, 32))};
    std::mt19937 random(42);
    for (const Bytes& source : sources) {
        for (int round = 0; round < 150; ++round) {
            Bytes bytes = source;
            const int flips = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < flips; ++i) {
                // The first two bytes are left alone, which keeps the JPEG start marker whole so
                // that damage reaches the code behind it. The XOR value lies in 1 to 255, because
                // 0 would leave the byte as it was.
                bytes[2 + random() % (bytes.size() - 2)] ^=
                    static_cast<std::uint8_t>(1 + random() % 255);
            }
            Result<Image> decoded = DecodeImage(bytes);
            if (decoded) {
                EXPECT_EQ(decoded->pixels.size(), decoded->RowBytes() * decoded->height);
            } else {
                EXPECT_FALSE(decoded.ErrorMessage().empty());
            }
        }
    }
}

TEST(ImageCodecTest, EncodersRefuseBadInput) {
    EXPECT_FALSE(EncodePng(Image{}));
    EXPECT_FALSE(EncodeJpeg(Image{}, 90));
    // A 4 × 4 picture needs 64 bytes and now has 63, so an encoder that trusted the width and
    // height would read past the end.
    Image wrongSize = TestPattern(4, 4);
    wrongSize.pixels.pop_back();
    EXPECT_FALSE(EncodePng(wrongSize));
    EXPECT_FALSE(EncodeJpeg(wrongSize, 90));
    // Quality runs from 1 to 100; these are the nearest values outside each end.
    EXPECT_FALSE(EncodeJpeg(TestPattern(4, 4), 0));
    EXPECT_FALSE(EncodeJpeg(TestPattern(4, 4), 101));
}

}  // namespace
}  // namespace engine

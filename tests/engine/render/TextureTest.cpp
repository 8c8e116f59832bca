/*
 * These tests pin down how a texture stores, changes, uploads and encodes its pixels on the CPU
 * side, without an engine or a backend. Coordinates start at the lower left while the image
 * beneath keeps its top row first, so many expected values follow from that flip. Changes collect
 * into one rectangle, Apply turns it into a pending upload and MarkUploaded clears it; tests that
 * check the rectangle first go through that cycle to drop the initial full upload. Refused block
 * operations leave the pixels alone and log an error, which a LogCapture counts. The codec tests
 * decode from bytes in memory and compare pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

namespace {

using engine::Color32;
using engine::Rect;
using engine::Texture;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kClear{0, 0, 0, 0};

// A requested size and whether both Create and Resize should take it.
struct SizeCase {
    int width;
    int height;
    bool accepted;
};

class TextureSize : public testing::TestWithParam<SizeCase> {};

TEST_P(TextureSize, CreateAndResizeRefuseSizesOutsideTheLimits) {
    const SizeCase& c = GetParam();
    auto created = Texture::Create(c.width, c.height);
    EXPECT_EQ(created.Ok(), c.accepted);
    if (created) {
        EXPECT_EQ(created.Value()->width(), c.width);
        // A new texture starts fully transparent, not opaque black.
        EXPECT_EQ(created.Value()->GetPixel(0, 0), kClear);
    } else {
        EXPECT_NE(created.ErrorMessage().find("outside"), std::string::npos);
    }
    // Resize must apply the same limits as Create. When it refuses, the texture keeps its old
    // width of 2.
    auto texture = *Texture::Create(2, 2);
    EXPECT_EQ(texture->Resize(c.width, c.height).Ok(), c.accepted);
    EXPECT_EQ(texture->width(), c.accepted ? c.width : 2);
}

// The limit is inclusive on a side: kMaxSide passes and one more fails, for width and height
// alike. Zero and negative sides fail too.
INSTANTIATE_TEST_SUITE_P(Limits, TextureSize,
                         testing::Values(SizeCase{1, 1, true}, SizeCase{Texture::kMaxSide, 1, true},
                                         SizeCase{0, 10, false}, SizeCase{10, -1, false},
                                         SizeCase{Texture::kMaxSide + 1, 1, false},
                                         SizeCase{1, Texture::kMaxSide + 1, false}));

TEST(TexturePixels, OriginIsTheLowerLeftOfTopDownStorage) {
    auto texture = *Texture::Create(3, 2);
    // Red and blue light different channels, so the raw bytes below show which pixel landed where.
    // With height 2, y maps to row 1 - y: (0, 0) goes to row 1 and (2, 1) to row 0.
    texture->SetPixel(0, 0, kRed);
    texture->SetPixel(2, 1, kBlue);
    EXPECT_EQ(texture->GetPixel(0, 0), kRed);
    // The image keeps rows top-down, so (0, 0) is in its last row.
    const auto& image = texture->image();
    EXPECT_EQ(image.Pixel(0, 1)[0], 255);
    EXPECT_EQ(image.Pixel(2, 0)[2], 255);
    EXPECT_EQ(image.Pixel(0, 0)[3], 0);
}

TEST(TexturePixels, OutsideReadsClampAndOutsideWritesAreIgnored) {
    auto texture = *Texture::Create(2, 2);
    // The list fills the bottom row first: red and green at y = 0, then blue and white at y = 1.
    texture->SetPixels({{kRed, kGreen, kBlue, kWhite}});
    texture->SetPixel(-1, 0, kBlack);
    texture->SetPixel(2, 0, kBlack);
    EXPECT_EQ(texture->GetPixels(), (std::vector<Color32>{kRed, kGreen, kBlue, kWhite}));
    // Both coordinates are clamped separately: (-5, -5) reads (0, 0), and (9, 9) reads (1, 1).
    EXPECT_EQ(texture->GetPixel(-5, -5), kRed);
    EXPECT_EQ(texture->GetPixel(9, 9), kWhite);
}

TEST(TexturePixels, BlocksGoRowByRowFromTheBottom) {
    auto texture = *Texture::Create(4, 3);
    const std::vector<Color32> block{kRed, kGreen, kBlue, kWhite};
    // The arguments are x, y, width and height, so the block covers columns 1 to 2 and rows 1 to 2
    // of the 4 × 3 texture.
    texture->SetPixels(1, 1, 2, 2, block);
    EXPECT_EQ(texture->GetPixel(1, 1), kRed);
    EXPECT_EQ(texture->GetPixel(2, 1), kGreen);
    EXPECT_EQ(texture->GetPixel(1, 2), kBlue);
    EXPECT_EQ(texture->GetPixel(2, 2), kWhite);
    EXPECT_EQ(texture->GetPixels(1, 1, 2, 2), block);
    EXPECT_EQ(texture->GetPixel(0, 0), kClear);
}

// A block written in place gets its top row first, rows one image row apart, and is marked
// for upload like any other change.
TEST(TexturePixels, BlocksWrittenInPlaceGoTopRowFirst) {
    auto texture = *Texture::Create(4, 3);
    // Clears the full upload a new texture starts with, so that the pending rectangle below comes
    // from the block alone.
    texture->MarkUploaded();
    const auto put = [](std::uint8_t* p, Color32 c) {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    };
    texture->WriteBlock(1, 0, 2, 2, [&](std::uint8_t* topRow, std::size_t rowBytes) {
        // Two pixels of 4 bytes make 8 bytes per block row. The next row down starts rowBytes
        // further on, not 8, because the pointer walks the full image.
        for (std::size_t i = 0; i < 8; i += 4) {
            put(topRow + i, kBlue);
            put(topRow + rowBytes + i, kRed);
        }
    });
    // Blue was written to the top row, y = 1, and red to y = 0. GetPixels returns the bottom row
    // first, so red leads.
    EXPECT_EQ(texture->GetPixels(1, 0, 2, 2), (std::vector<Color32>{kRed, kRed, kBlue, kBlue}));
    EXPECT_EQ(texture->GetPixel(0, 0), kClear);
    EXPECT_EQ(texture->GetPixel(1, 2), kClear);
    texture->Apply();
    EXPECT_EQ(texture->PendingUpload(), (Rect{1, 0, 2, 2}));

    engine::LogCapture log;
    bool called = false;
    // Columns 3 and 4 would be needed, but the last one is 3. The block is refused before the
    // callback runs, so a writer never gets a pointer to a block that does not fit.
    texture->WriteBlock(3, 0, 2, 1, [&](std::uint8_t*, std::size_t) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "block outside"), 1);
}

TEST(TexturePixels, BlocksThatDoNotFitChangeNothing) {
    engine::LogCapture log;
    auto texture = *Texture::Create(2, 2);
    // Applying and marking as uploaded leaves nothing pending, so anything pending at the end
    // would come from the refused writes.
    texture->Apply();
    texture->MarkUploaded();
    const std::vector<Color32> four(4, kRed);
    texture->SetPixels(1, 1, 2, 2, four);              // reaches past the corner
    texture->SetPixels(0, 0, 2, 2, {four.data(), 3});  // too few pixels
    EXPECT_EQ(texture->GetPixels(), std::vector<Color32>(4, kClear));
    // A refused read returns an empty vector, not a partial or clamped block: columns 1 and 2 do
    // not fit a width of 2.
    EXPECT_TRUE(texture->GetPixels(1, 0, 2, 1).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "SetPixels"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetPixels"), 1);
    // Even after Apply nothing is pending, so the refused writes did not touch the changed
    // rectangle either.
    texture->Apply();
    EXPECT_FALSE(texture->PendingUpload());
}

// Blocks whose far edge lies beyond the largest int: refused like any other block that
// does not fit, without the edge ever being computed as a sum.
TEST(TexturePixels, BlocksReachingPastTheLargestIntAreRefused) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Block {
        int x, y, w, h;
    };
    // In each block one position plus its size is kMax + 1, which overflows int. A check that
    // added them could wrap to a negative edge and let the block through.
    for (const Block& b :
         {Block{1, 0, kMax, 1}, Block{0, 1, 1, kMax}, Block{kMax, 0, 1, 1}, Block{0, kMax, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << b.x << "," << b.y << " " << b.w << "x" << b.h);
        // A fresh capture for each block keeps the count at 2: one error from the read and one
        // from the write.
        engine::LogCapture log;
        auto texture = *Texture::Create(2, 2);
        EXPECT_TRUE(texture->GetPixels(b.x, b.y, b.w, b.h).empty());
        // One pixel is far too few for the blocks that claim kMax of them, yet the logged error is
        // about the position.
        texture->SetPixels(b.x, b.y, b.w, b.h, std::vector<Color32>(1, kRed));
        EXPECT_EQ(texture->GetPixels(), std::vector<Color32>(4, kClear));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "block outside"), 2);
    }
}

// A texture made from an image with no pixels reads as clear instead of reading memory it
// does not have.
TEST(TexturePixels, AnEmptyTextureReadsClear) {
    auto texture = Texture::FromImage(engine::Image{});
    // Clamping cannot help here: with a width of 0 there is no last column to clamp to.
    EXPECT_EQ(texture->GetPixel(0, 0), kClear);
    EXPECT_EQ(texture->GetPixel(-3, 7), kClear);
    EXPECT_TRUE(texture->GetPixels().empty());
}

TEST(TexturePixels, FillSetsEveryPixel) {
    auto texture = *Texture::Create(3, 3);
    texture->Fill(kGreen);
    EXPECT_EQ(texture->GetPixels(), std::vector<Color32>(9, kGreen));
}

TEST(TextureUpload, ApplyMarksTheRectangleChangedSinceTheLastUpload) {
    auto texture = *Texture::Create(10, 10);
    ASSERT_TRUE(texture->PendingUpload());  // never uploaded: all of it
    EXPECT_EQ(*texture->PendingUpload(), (Rect{0, 0, 10, 10}));
    texture->MarkUploaded();
    // Kept for a relative comparison, so the test does not depend on what number a new texture
    // starts with.
    const auto before = texture->version();

    texture->SetPixel(2, 3, kRed);
    EXPECT_FALSE(texture->PendingUpload());  // changes wait for Apply
    texture->SetPixels(5, 1, 2, 2, std::vector<Color32>(4, kBlue));
    texture->Apply();
    // Two changes followed by one Apply raise the version by one: it counts applied batches, not
    // writes.
    EXPECT_EQ(texture->version(), before + 1);
    ASSERT_TRUE(texture->PendingUpload());
    // The pixel at (2, 3) and the block over columns 5 to 6 and rows 1 to 2 merge into their
    // bounding box: columns 2 to 6 and rows 1 to 3, so 5 wide and 3 high.
    EXPECT_EQ(*texture->PendingUpload(), (Rect{2, 1, 5, 3}));

    // A second Apply before the upload widens what is pending.
    texture->SetPixel(9, 9, kRed);
    texture->Apply();
    // Including (9, 9) stretches the box to columns 2 to 9 and rows 1 to 9, so 8 × 9.
    EXPECT_EQ(*texture->PendingUpload(), (Rect{2, 1, 8, 9}));
    texture->MarkUploaded();
    // Apply with no change since the last upload leaves nothing to send.
    texture->Apply();
    EXPECT_FALSE(texture->PendingUpload());
}

TEST(TextureUpload, ResizeClearsAndMarksEverything) {
    auto texture = *Texture::Create(4, 4);
    texture->Fill(kRed);
    texture->Apply();
    texture->MarkUploaded();
    ASSERT_TRUE(texture->Resize(6, 2).Ok());
    // The old red pixels are dropped, not copied over: the new 6 × 2 area is 12 clear pixels.
    EXPECT_EQ(texture->GetPixels(), std::vector<Color32>(12, kClear));
    texture->Apply();
    EXPECT_EQ(*texture->PendingUpload(), (Rect{0, 0, 6, 2}));
}

TEST(TextureCodec, SurvivesPngEncodeAndDecode) {
    auto texture = *Texture::Create(5, 4);
    // Red varies with x, green with y and alpha with both, so swapped axes, flipped rows or lost
    // transparency would break the comparison. The values stay within a byte: at most 200 and 180,
    // and alpha at least 255 - 120 = 135.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x)
            texture->SetPixel(x, y,
                              {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 60),
                               7, static_cast<std::uint8_t>(255 - x * y * 10)});
    }
    auto png = texture->EncodeToPNG();
    ASSERT_TRUE(png.Ok()) << png.ErrorMessage();
    auto decoded = Texture::Decode(png.Value());
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    EXPECT_EQ(decoded.Value()->width(), 5);
    // PNG is lossless, so the pixels have to match exactly, alpha included.
    EXPECT_EQ(decoded.Value()->GetPixels(), texture->GetPixels());
}

TEST(TextureCodec, PngDataUnderAJpgNameDecodesByContent) {
    const auto path =
        std::filesystem::path(PHOTOPLAY_SOURCE_DIR) / "tests/data/render/png_data_named.jpg";
    auto bytes = engine::Files::ReadBytes(path);
    ASSERT_TRUE(bytes.Ok()) << bytes.ErrorMessage();
    // Decode receives bytes and no file name, so the extension cannot mislead it.
    auto texture = Texture::Decode(bytes.Value());
    ASSERT_TRUE(texture.Ok()) << texture.ErrorMessage();
    ASSERT_EQ(texture.Value()->width(), 3);
    ASSERT_EQ(texture.Value()->height(), 2);
    // The file's top row is the texture's row 1.
    EXPECT_EQ(texture.Value()->GetPixels(0, 1, 3, 1), (std::vector<Color32>{kRed, kGreen, kBlue}));
    EXPECT_EQ(texture.Value()->GetPixels(0, 0, 3, 1),
              (std::vector<Color32>{kWhite, kBlack, Color32{128, 128, 128, 128}}));
}

TEST(TextureCodec, GarbageIsAnError) {
    // Neither unrecognised bytes nor empty input throws or yields a blank texture; both come back
    // as a failed result.
    const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(Texture::Decode(garbage).Ok());
    EXPECT_FALSE(Texture::Decode({}).Ok());
}

}  // namespace

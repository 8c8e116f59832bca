/*
 * These tests check how the EXIF orientation is found in a JPEG and how it turns the decoded
 * picture. ExifSegment builds a small metadata block in either byte order, WithSegment splices it
 * into a freshly encoded JPEG, and the result goes to the reader or to the full decoder. Damaged
 * variants are made by changing bytes at known offsets, so those tests depend on the exact layout
 * ExifSegment writes.
 */
#include <gtest/gtest.h>

#include "engine/storage/ExifOrientation.h"
#include "engine/storage/ImageCodec.h"
#include "tests/engine/storage/TestImages.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// An APP1 segment holding a TIFF block whose first directory has one orientation entry.
Bytes ExifSegment(int orientation, bool bigEndian) {
    auto u16 = [bigEndian](Bytes& out, unsigned v) {
        const auto hi = static_cast<std::uint8_t>(v >> 8), lo = static_cast<std::uint8_t>(v);
        out.insert(out.end(), bigEndian ? std::initializer_list<std::uint8_t>{hi, lo}
                                        : std::initializer_list<std::uint8_t>{lo, hi});
    };
    // Swapping the halves as well as the bytes within them gives a full 32-bit value in the chosen
    // order: 8 becomes 0 0 0 8 or 8 0 0 0.
    auto u32 = [&u16, bigEndian](Bytes& out, std::uint32_t v) {
        u16(out, bigEndian ? v >> 16 : v & 0xFFFF);
        u16(out, bigEndian ? v & 0xFFFF : v >> 16);
    };
    // The two letters tell the reader which byte order the rest of the block uses.
    Bytes tiff = bigEndian ? Bytes{'M', 'M'} : Bytes{'I', 'I'};
    u16(tiff, 42);
    // Offset of the first directory from the start of the TIFF block: 2 + 2 + 4 header bytes put
    // it right here.
    u32(tiff, 8);
    u16(tiff, 2);       // two entries
    u16(tiff, 0x010F);  // camera maker, an ASCII entry to skip
    u16(tiff, 2);
    u32(tiff, 4);
    // Four characters fit the entry's 4-byte value field, so they are stored in place rather than
    // behind an offset.
    u32(tiff, 0x41424300);
    u16(tiff, 0x0112);  // orientation, SHORT, one value
    u16(tiff, 3);
    u32(tiff, 1);
    // A SHORT fills the first two bytes of the 4-byte value field in both byte orders, and the
    // zero after it pads the rest.
    u16(tiff, static_cast<unsigned>(orientation));
    u16(tiff, 0);
    u32(tiff, 0);  // no next directory

    Bytes segment{0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    segment.insert(segment.end(), tiff.begin(), tiff.end());
    // The length counts its own two bytes but not the marker. Here 10 header bytes plus a 38-byte
    // block make 48, so 46 is stored, high byte first whatever order the block uses.
    const std::size_t length = segment.size() - 2;
    segment[2] = static_cast<std::uint8_t>(length >> 8);
    segment[3] = static_cast<std::uint8_t>(length);
    return segment;
}

Bytes WithSegment(Bytes jpeg, const Bytes& segment) {
    // The first two bytes of a JPEG are its start marker, so the segment becomes the first one
    // after it.
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

TEST(ExifOrientationTest, ReadsTheOrientationInBothByteOrders) {
    const Bytes jpeg = *EncodeJpeg(test::TestPattern(8, 8), 90);
    // Without a segment the answer is 1, the upright orientation.
    EXPECT_EQ(ReadExifOrientation(jpeg), 1);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        EXPECT_EQ(ReadExifOrientation(WithSegment(jpeg, ExifSegment(orientation, false))),
                  orientation);
        EXPECT_EQ(ReadExifOrientation(WithSegment(jpeg, ExifSegment(orientation, true))),
                  orientation);
    }
}

TEST(ExifOrientationTest, BrokenOrOddSegmentsReadAsUpright) {
    const Bytes jpeg = *EncodeJpeg(test::TestPattern(8, 8), 90);
    Bytes outOfRange = ExifSegment(9, false);
    Bytes cut = ExifSegment(6, false);
    // The ten bytes removed are the next-directory offset, the whole orientation value and half of
    // its count.
    cut.resize(cut.size() - 10);  // the length still claims the full segment
    Bytes badDirectory = ExifSegment(6, true);
    // The block starts at byte 10 and its directory offset fills bytes 14 to 17. In big-endian
    // order byte 17 is the lowest, so the offset changes from 8 to 255 in a 38-byte block.
    badDirectory[17] = 0xFF;  // first directory far beyond the block
    EXPECT_EQ(ReadExifOrientation(WithSegment(jpeg, outOfRange)), 1);
    EXPECT_EQ(ReadExifOrientation(WithSegment(jpeg, cut)), 1);
    EXPECT_EQ(ReadExifOrientation(WithSegment(jpeg, badDirectory)), 1);
    // Five bytes end partway through the length of the first segment.
    EXPECT_EQ(ReadExifOrientation(Bytes(jpeg.begin(), jpeg.begin() + 5)), 1);
    EXPECT_EQ(ReadExifOrientation(Bytes{}), 1);
}

// Four distinct corners on a 3 × 2 picture; each orientation sends them to known corners.
TEST(ExifOrientationTest, OrientationsMoveCornersWhereTheCameraMeantThem) {
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    // Unequal sides reveal whether width and height were swapped. The other pixels stay 0, so the
    // marks 1 and 2 cannot be confused with them.
    Image stored = Image::Blank(3, 2);
    stored.Pixel(0, 0)[0] = 1;  // top left
    stored.Pixel(2, 0)[0] = 2;  // top right
    struct Case {
        int orientation;
        int width, height;
        Corner topLeftGoesTo, topRightGoesTo;
    };
    // Following two corners is enough to tell the eight orientations apart. Orientation 6, a
    // quarter turn clockwise, sends the top left to the top right and the top right to the bottom
    // right; 5 to 8 swap the sides.
    const Case cases[] = {
        {1, 3, 2, TopLeft, TopRight},       {2, 3, 2, TopRight, TopLeft},
        {3, 3, 2, BottomRight, BottomLeft}, {4, 3, 2, BottomLeft, BottomRight},
        {5, 2, 3, TopLeft, BottomLeft},     {6, 2, 3, TopRight, BottomRight},
        {7, 2, 3, BottomRight, TopRight},   {8, 2, 3, BottomLeft, TopLeft},
    };
    for (const Case& c : cases) {
        const Image upright = ApplyExifOrientation(stored, c.orientation);
        ASSERT_EQ(upright.width, c.width) << c.orientation;
        ASSERT_EQ(upright.height, c.height) << c.orientation;
        // Finds a corner from the turned picture's own size, since the last column and row differ
        // between 3 × 2 and 2 × 3.
        auto at = [&upright](Corner corner) {
            const int x = corner == TopRight || corner == BottomRight ? upright.width - 1 : 0;
            const int y = corner == BottomLeft || corner == BottomRight ? upright.height - 1 : 0;
            return upright.Pixel(x, y)[0];
        };
        EXPECT_EQ(at(c.topLeftGoesTo), 1) << c.orientation;
        EXPECT_EQ(at(c.topRightGoesTo), 2) << c.orientation;
    }
}

TEST(ExifOrientationTest, DecodeAppliesTheOrientationOnlyWhenAsked) {
    const Bytes jpeg =
        WithSegment(*EncodeJpeg(test::TestPattern(40, 20), 90), ExifSegment(6, false));
    Result<Image> asStored = DecodeImage(jpeg);
    // The same bytes are decoded twice, so the option alone accounts for the difference: 40 × 20
    // as stored, 20 × 40 once turned.
    Result<Image> upright = DecodeImage(jpeg, {}, {.applyExifOrientation = true});
    ASSERT_TRUE(asStored);
    ASSERT_TRUE(upright);
    EXPECT_EQ(asStored->width, 40);
    EXPECT_EQ(upright->width, 20);
    EXPECT_EQ(upright->height, 40);
    EXPECT_EQ(*upright, ApplyExifOrientation(*asStored, 6));
}

}  // namespace
}  // namespace engine

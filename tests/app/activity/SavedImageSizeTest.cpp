/*
 * Checks the image size worked out from several screen widths.
 */
#include <gtest/gtest.h>

#include "app/activity/SavedImageSize.h"

namespace {

TEST(SavedImageSize, TheReferenceFrameScaledToTheScreensWidthAndTruncated) {
    struct Case {
        int screenWidth, width, height;
    };
    // Heights follow 1920 / 1080: 750 gives 1333.33 and becomes 1333, while 1536 gives 2730.67 and
    // must become 2730, not 2731.
    for (const Case& c : {Case{1080, 1080, 1920}, Case{720, 720, 1280}, Case{750, 750, 1333},
                          // Float rounding loses a pixel on these widths.
                          Case{1117, 1116, 1985}, Case{700, 699, 1244}, Case{1536, 1536, 2730}}) {
        const app::SavedImageSize size = app::SavedImageSizeFor(c.screenWidth);
        EXPECT_EQ(size.width, c.width) << c.screenWidth;
        EXPECT_EQ(size.height, c.height) << c.screenWidth;
    }
}

}  // namespace

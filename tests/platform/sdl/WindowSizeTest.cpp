/*
 * Pins down the 9:16 sizing of FitPortrait and which strings ParseWindowSize takes or rejects,
 * using small tables of inputs.
 */
#include <gtest/gtest.h>

#include "platform/sdl/WindowSize.h"

namespace platform {
namespace {

TEST(WindowSizeTest, FitsAPortraitWindowInNineTenthsOfTheDisplay) {
    struct Case {
        PixelSize display;
        PixelSize expected;
    };
    // Expected sizes are whole multiples of 9x16: nine tenths of 1080 is 972, which holds 60 units
    // of 16, hence 540x960.
    const Case cases[] = {
        {{1920, 1080}, {540, 960}},   // landscape desktop: height bounds
        {{1920, 1200}, {603, 1072}},  // 1080 usable → 67 units of 9:16
        {{800, 2000}, {720, 1280}},   // narrow display: width bounds
        {{0, 0}, {9, 16}},            // nonsense bounds still give a window
    };
    for (const Case& c : cases) {
        const PixelSize fitted = FitPortrait(c.display);
        EXPECT_EQ(fitted, c.expected) << c.display.width << "x" << c.display.height;
        // Cross-multiplying compares the ratio in integers, so rounding cannot hide a window
        // slightly off 9:16.
        EXPECT_EQ(fitted.width * 16, fitted.height * 9);
    }
}

TEST(WindowSizeTest, ParsesWidthByHeight) {
    EXPECT_EQ(ParseWindowSize("720x1280"), (PixelSize{720, 1280}));
    for (const char* bad :
         {"", "720", "720x", "x1280", "0x10", "-5x10", "10x10x", "7.5x10", "10 x 10"})
        EXPECT_FALSE(ParseWindowSize(bad).has_value()) << bad;
}

}  // namespace
}  // namespace platform

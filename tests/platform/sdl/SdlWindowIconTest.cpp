#include <gtest/gtest.h>

#include "platform/sdl/SdlWindow.h"

namespace platform {
namespace {

TEST(WindowIconTest, TheInstalledAppIconLoadsWithItsPixels) {
    const auto file =
        std::filesystem::path(PHOTOPLAY_SOURCE_DIR) / "assets/sprites/app_icon_192.png";
    auto icon = LoadIconSurface(file);
    ASSERT_TRUE(icon.Ok()) << icon.ErrorMessage();
    EXPECT_EQ((*icon)->w, 192);
    EXPECT_EQ((*icon)->h, 192);
    // The middle of the icon is painted, not the transparent black of an empty surface.
    const auto* middle =
        static_cast<const std::uint8_t*>((*icon)->pixels) + 96 * (*icon)->pitch + 96 * 4;
    EXPECT_EQ(middle[3], 255);
    EXPECT_GT(middle[0] + middle[1] + middle[2], 0);
}

TEST(WindowIconTest, AMissingOrDamagedFileIsAnError) {
    EXPECT_FALSE(LoadIconSurface("/nonexistent/icon.png").Ok());
    const auto notAnImage = std::filesystem::path(PHOTOPLAY_SOURCE_DIR) / "README.md";
    EXPECT_FALSE(LoadIconSurface(notAnImage).Ok());
}

}  // namespace
}  // namespace platform

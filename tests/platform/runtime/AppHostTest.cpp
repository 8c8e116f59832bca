#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "platform/runtime/AppHost.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using platform::AppHost;
using platform::RuntimeOptions;

// Headless runs of a few frames with a screenshot of the last one. A screenshot that cannot
// be written fails the run with a logged line instead of escaping the frame as an exception.
TEST(AppHostScreenshot, IsWrittenOrFailsTheRunWithALine) {
    struct Case {
        const char* name;
        const char* screenshot;  // under the temporary folder, where "file" is a plain file
        int status;
        const char* logged;
    };
    for (const Case& c : {Case{"new folders are created", "shots/a/b/last.png", 0, "wrote"},
                          Case{"a parent that is a file", "file/last.png", 1, "cannot create"}}) {
        SCOPED_TRACE(c.name);
        engine::test::TempFolder folder;
        ASSERT_TRUE(engine::Files::Write(folder / "file", std::string("not a folder")).Ok());
        RuntimeOptions options;
        options.headless = true;
        options.mute = true;
        options.window = platform::PixelSize{36, 64};
        options.frames = 2;
        options.dataDir = folder / "data";
        options.screenshot = folder / c.screenshot;
        engine::LogCapture log;
        AppHost host(options, {});
        EXPECT_EQ(host.Run(), c.status);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        if (c.status != 0)
            continue;
        auto bytes = engine::Files::ReadBytes(folder / c.screenshot);
        ASSERT_TRUE(bytes);
        auto image = engine::DecodeImage(*bytes);
        ASSERT_TRUE(image) << image.ErrorMessage();
        EXPECT_EQ(image->width, 36);
        EXPECT_EQ(image->height, 64);
    }
}

}  // namespace

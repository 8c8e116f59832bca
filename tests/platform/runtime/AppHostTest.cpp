#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "platform/runtime/AppHost.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using platform::AppHost;
using platform::RuntimeOptions;

// A silent headless run of a few frames on a tiny screen, its data in folder/data.
RuntimeOptions ShortHeadlessRun(const std::filesystem::path& folder, int frames) {
    RuntimeOptions options;
    options.headless = true;
    options.mute = true;
    options.window = platform::PixelSize{36, 64};
    options.frames = frames;
    options.dataDir = folder / "data";
    return options;
}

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
        RuntimeOptions options = ShortHeadlessRun(folder.Path(), 2);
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

// A caller that owns the frame loop (the browser) gets as many frames as a blocking run
// would, then the exit status, and the app's quit callback only when it finishes the run.
TEST(AppHostFrames, RunFrameEndsAfterTheFrameLimitAndFinishQuits) {
    engine::test::TempFolder folder;
    const RuntimeOptions options = ShortHeadlessRun(folder.Path(), 3);
    int quits = 0;
    platform::AppCallbacks callbacks;
    callbacks.onQuit = [&quits] { ++quits; };
    AppHost host(options, std::move(callbacks));
    ASSERT_TRUE(host.Begin());
    int framesRun = 0;
    std::optional<int> status;
    while (!status && framesRun <= 10) {
        status = host.RunFrame();
        if (!status)
            ++framesRun;
    }
    EXPECT_EQ(framesRun, 3);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(host.Finish(*status), 0);
    EXPECT_EQ(quits, 1);
}

}  // namespace

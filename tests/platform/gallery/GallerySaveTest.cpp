#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gallery/GalleryBridge.h"
#include "tests/platform/gallery/GalleryFixtures.h"
#include "tests/support/EngineHarness.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

struct Notice {
    std::string text;
    std::thread::id thread;
};

std::shared_ptr<engine::Texture> TextureOf(const engine::Image& image) {
    return engine::Texture::FromImage(image);
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Saves through a bridge on a temporary gallery, recording each notification and its thread.
class GallerySaveTest : public ::testing::Test {
  protected:
    GallerySaveTest() {
        bridge_.Configure(gallery_.Path(), gallery_.Path());
        saved_ = bridge_.imageSaved.Subscribe([this](std::string path) {
            saves_.push_back({std::move(path), std::this_thread::get_id()});
        });
        failed_ = bridge_.saveFailed.Subscribe([this](std::string why) {
            failures_.push_back({std::move(why), std::this_thread::get_id()});
        });
    }

    // A save into that gallery is accepted, and then fails on the worker: an error line that
    // names the file and the reason, and saveFailed with the reason on the main thread.
    void ExpectSaveFails(const fs::path& gallery, const std::string& reason) {
        bridge_.Configure(gallery, gallery_.Path());
        saves_.clear();
        failures_.clear();
        harness_.log().Clear();
        const auto image = TextureOf(test::RedLeftBlueRight(8, 8));
        ASSERT_TRUE(bridge_.SaveImage(image, "userImage7", "jpg").Ok());
        Settle();
        EXPECT_TRUE(saves_.empty());
        ASSERT_EQ(failures_.size(), 1u);
        EXPECT_EQ(failures_[0].thread, mainThread_);
        EXPECT_NE(failures_[0].text.find(reason), std::string::npos) << failures_[0].text;
        EXPECT_TRUE(harness_.log().Contains(LogLevel::Error, "userImage7.jpg"));
        EXPECT_TRUE(harness_.log().Contains(LogLevel::Error, failures_[0].text));
    }

    // Lets the worker finish, then runs one frame, which delivers what it posted.
    void Settle() {
        bridge_.WaitUntilIdle();
        harness_.Step();
    }

    testing_support::EngineHarness harness_;
    test::TempFolder gallery_;
    GalleryBridge& bridge_ = harness_.engine().GetService<GalleryBridge>();
    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::vector<Notice> saves_;
    std::vector<Notice> failures_;
    engine::ScopedConnection saved_, failed_;
};

TEST_F(GallerySaveTest, TwoSavesInARowGiveTwoFilesAndTwoNotices) {
    const auto image = TextureOf(test::RedLeftBlueRight(16, 8));
    ASSERT_TRUE(bridge_.SaveImage(image, "userImage1", "jpg").Ok());
    ASSERT_TRUE(bridge_.SaveImage(image, "userImage2", "jpg").Ok());
    Settle();

    const fs::path folder = gallery_ / "photoplay";
    EXPECT_EQ(FilesIn(folder),
              (std::vector<fs::path>{folder / "userImage1.jpg", folder / "userImage2.jpg"}));
    ASSERT_EQ(saves_.size(), 2u);
    EXPECT_EQ(saves_[0].text, (folder / "userImage1.jpg").string());
    EXPECT_EQ(saves_[1].text, (folder / "userImage2.jpg").string());
    for (const Notice& notice : saves_)
        EXPECT_EQ(notice.thread, mainThread_);
    EXPECT_TRUE(failures_.empty());
}

// A save killed before its rename leaves "<name>.tmp" in the save folder; the next start
// removes it and keeps the finished saves.
TEST_F(GallerySaveTest, ConfiguringRemovesUnfinishedSavesOnly) {
    const fs::path folder = gallery_ / "photoplay";
    fs::create_directories(folder);
    ASSERT_TRUE(engine::Files::Write(folder / "userImage3.jpg", std::string_view("done")).Ok());
    ASSERT_TRUE(engine::Files::Write(folder / "userImage4.jpg.tmp", std::string_view("x")).Ok());

    bridge_.Configure(gallery_.Path(), gallery_.Path());
    Settle();

    EXPECT_EQ(FilesIn(folder), (std::vector<fs::path>{folder / "userImage3.jpg"}));
    EXPECT_TRUE(harness_.log().Contains(LogLevel::Info, "removed 1 unfinished saves"));
}

// A save takes its copy of the pixels when asked and reports only later, on the main thread:
// what the texture shows afterwards is not what is saved. (Picks of named pipes, which once
// held the worker for this test, are now refused before they are opened.)
TEST_F(GallerySaveTest, TheWorkerSavesACopyTakenWhenAsked) {
    const auto texture = TextureOf(test::RedLeftBlueRight(64, 32));
    ASSERT_TRUE(bridge_.SaveImage(texture, "userImage5", "jpg").Ok());
    EXPECT_TRUE(saves_.empty()) << "no notice from inside the call";
    texture->Fill({0, 255, 0, 255});
    Settle();

    const fs::path saved = gallery_ / "photoplay" / "userImage5.jpg";
    ASSERT_EQ(saves_.size(), 1u);
    EXPECT_EQ(saves_[0].thread, mainThread_);
    auto bytes = engine::Files::ReadBytes(saved);
    ASSERT_TRUE(bytes.Ok()) << bytes.ErrorMessage();
    auto decoded = engine::DecodeImage(*bytes);
    ASSERT_TRUE(decoded.Ok());
    EXPECT_GT(decoded->Pixel(4, 16)[0], 200) << "red on the left, as when asked";
    EXPECT_GT(decoded->Pixel(60, 16)[2], 200) << "blue on the right, as when asked";
    EXPECT_LT(decoded->Pixel(4, 16)[1], 60) << "not the later green";
}

TEST_F(GallerySaveTest, UnwritableGalleriesRaiseSaveFailedWithTheReason) {
    struct Case {
        const char* name;
        // Prepares the case's folder and returns the gallery to configure.
        std::function<fs::path(const fs::path&)> prepare;
        const char* reason;
    };
    const Case cases[] = {
        {"a file on the gallery's path",
         [](const fs::path& root) {
             test::WriteFile(root / "file", test::Bytes{'x'});
             return root / "file" / "Pictures";
         },
         "cannot create folder"},
        {"a folder where the image goes",
         [](const fs::path& root) {
             fs::create_directories(root / "photoplay" / "userImage7.jpg");
             return root;
         },
         "cannot rename"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSaveFails(c.prepare(gallery_ / std::to_string(index++)), c.reason);
    }
}

TEST_F(GallerySaveTest, AReadOnlySaveFolderRaisesSaveFailed) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const fs::path folder = gallery_ / "photoplay";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    ExpectSaveFails(gallery_.Path(), "cannot open");
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace platform

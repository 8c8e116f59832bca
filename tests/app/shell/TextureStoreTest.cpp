#include <gtest/gtest.h>

#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "app/shell/TextureStore.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "tests/app/shell/ShellWorld.h"

using app::MainModel;
using app::TextureStore;

namespace {

class TextureStoreTest : public ::testing::Test {
  protected:
    std::shared_ptr<engine::Texture> Photo(std::uint8_t shade) {
        engine::Image image = engine::Image::Blank(4, 3);
        std::fill(image.pixels.begin(), image.pixels.end(), shade);
        return engine::Texture::FromImage(std::move(image));
    }
    // Stores a photo one second after the previous one and returns its path.
    std::string Store(std::uint8_t shade = 200) {
        w.clock->Advance(std::chrono::seconds(1));
        EXPECT_TRUE(TextureStore::WriteTextureToPrefs(*Photo(shade)).Ok());
        return TextureStore::PhotoPath(std::to_string(w.clock->LocalTicks()) + ".jpg");
    }
    std::string Recents() { return w.prefs().GetString("SavedImages"); }
    std::string SavedRecents() {
        auto reopened = engine::PreferenceStore::Open(engine::Preferences::FileIn(w.data.Path()));
        return reopened.GetString("SavedImages");
    }

    app_test::ShellWorld w;
};

TEST_F(TextureStoreTest, FirstPhotoIsPngUnderAJpgNameAndTheOnlyRecentPath) {
    w.clock->SetUtcOffset(std::chrono::hours(-5));
    const std::string path = Store(90);
    const std::string name = std::to_string(w.clock->LocalTicks()) + ".jpg";
    EXPECT_EQ(path, w.data.Path().string() + "/tiles/images/" + name);
    EXPECT_EQ(Recents(), path + ",");
    EXPECT_EQ(SavedRecents(), path + ",") << "the store is flushed";
    EXPECT_EQ(MainModel::Instance().filenames, std::vector<std::string>{name});

    auto bytes = engine::Files::ReadBytes(path);
    ASSERT_TRUE(bytes.Ok());
    EXPECT_EQ(engine::SniffImageFormat(bytes.Value()), engine::ImageFormat::Png);
    auto decoded = engine::DecodeImage(bytes.Value());
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.Value(), Photo(90)->image());
}

TEST_F(TextureStoreTest, FourthPhotoOfARunPrunesTheFirstFileButNoPath) {
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i) {
        paths.push_back(Store());
        MainModel::Instance().DeleteUnusedImage();
    }
    EXPECT_FALSE(engine::Files::Exists(paths[0]));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(engine::Files::Exists(paths[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(Recents(), paths[3] + "," + paths[2] + "," + paths[1] + "," + paths[0] + ",");
    EXPECT_EQ(MainModel::Instance().filenames.size(), 3u);
}

TEST_F(TextureStoreTest, PhotosOfAnEarlierRunStayOnDiskAndAtTheTail) {
    const std::string earlier = TextureStore::PhotoPath("1.jpg");
    ASSERT_TRUE(engine::Files::CreateFolders(MainModel::PhotoFolder()).Ok());
    ASSERT_TRUE(engine::Files::Write(earlier, std::string_view("old")).Ok());
    w.prefs().SetString("SavedImages", earlier + ",");
    std::string expected = earlier + ",";
    for (int i = 0; i < 3; ++i) {
        expected = Store() + "," + expected;
        MainModel::Instance().DeleteUnusedImage();
    }
    EXPECT_TRUE(engine::Files::Exists(earlier));
    EXPECT_EQ(Recents(), expected);
}

TEST_F(TextureStoreTest, SamePhotoTwiceMakesTwoFilesAndTwoPaths) {
    const std::string first = Store(7);
    const std::string second = Store(7);
    EXPECT_NE(first, second);
    EXPECT_TRUE(engine::Files::Exists(first));
    EXPECT_TRUE(engine::Files::Exists(second));
    EXPECT_EQ(Recents(), second + "," + first + ",");
}

TEST_F(TextureStoreTest, FailedWriteLeavesTheRecentsListAndIsLogged) {
    const std::string kept = Store();
    // A plain file where the photo folder should be makes every write fail.
    std::filesystem::remove_all(MainModel::PhotoFolder());
    ASSERT_TRUE(engine::Files::Write(MainModel::PhotoFolder(), std::string_view("x")).Ok());
    w.clock->Advance(std::chrono::seconds(1));
    engine::Status status = TextureStore::WriteTextureToPrefs(*Photo(1));
    EXPECT_FALSE(status.Ok());
    EXPECT_EQ(Recents(), kept + ",");
    EXPECT_EQ(SavedRecents(), kept + ",");
    EXPECT_EQ(MainModel::Instance().filenames.size(), 1u) << "no name for a file never written";
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Error, "Photo couldn't be stored"));
}

// A failed write followed by the landing screen's pruning must not cost one of the three
// photos the recents list offers first.
TEST_F(TextureStoreTest, FailedWriteAfterThreePhotosPrunesNothing) {
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        paths.push_back(Store());
        MainModel::Instance().DeleteUnusedImage();
    }
    const std::string before = Recents();
    // A folder where the next photo file should go makes its write fail.
    w.clock->Advance(std::chrono::seconds(1));
    ASSERT_TRUE(engine::Files::CreateFolders(
                    TextureStore::PhotoPath(std::to_string(w.clock->LocalTicks()) + ".jpg"))
                    .Ok());
    EXPECT_FALSE(TextureStore::WriteTextureToPrefs(*Photo(1)).Ok());
    MainModel::Instance().DeleteUnusedImage();
    for (const std::string& path : paths)
        EXPECT_TRUE(engine::Files::Exists(path)) << path;
    EXPECT_EQ(Recents(), before);
}

TEST_F(TextureStoreTest, ReadingFromPreferencesFindsOnlyDecodablePictures) {
    const std::string stored = Store(33);
    ASSERT_TRUE(engine::Files::Write(w.data / "junk.jpg", std::string_view("not a picture")).Ok());
    w.prefs().SetString("photo", stored);
    w.prefs().SetString("junk", (w.data / "junk.jpg").string());
    w.prefs().SetString("empty", "");

    struct Case {
        const char* key;
        bool found;
    };
    for (const Case& c : {Case{"photo", true}, Case{"junk", false}, Case{"empty", false},
                          Case{"absent", false}, Case{stored.c_str(), false}}) {
        SCOPED_TRACE(c.key);
        auto texture = TextureStore::ReadTextureFromPrefs(c.key);
        EXPECT_EQ(texture != nullptr, c.found);
        if (texture) {
            EXPECT_EQ(texture->image(), Photo(33)->image());
        }
    }
}

TEST_F(TextureStoreTest, AddImageToRecentsPutsThePathInFront) {
    auto* controller =
        w.harness.CreateObject("MainController")->AddComponent<app::MainController>();
    w.prefs().SetString("SavedImages", "/b.jpg,");
    controller->AddImageToRecents("/a.jpg");
    EXPECT_EQ(Recents(), "/a.jpg,/b.jpg,");
    EXPECT_FALSE(engine::Files::Exists("/a.jpg"));
}

}  // namespace

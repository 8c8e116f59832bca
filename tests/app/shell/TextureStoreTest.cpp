/*
 * Follows a photo from memory to a file in the photo folder, an entry at the front of the
 * "SavedImages" preference and a name in MainModel, then checks what DeleteUnusedImage prunes. A
 * write ends in two parts, on a worker and on the main thread, so the helper Write waits for both
 * before it returns the outcome. File names come from the fake clock, which is why Store advances
 * it before each photo. The tests compare the live preferences, the preferences reopened from disk
 * and the folder's contents, since a failure may leave these out of step.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "app/shell/RecentsList.h"
#include "app/shell/TextureStore.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "platform/gallery/GalleryBridge.h"
#include "tests/app/shell/ShellWorld.h"

using app::MainModel;
using app::TextureStore;

namespace {

class TextureStoreTest : public ::testing::Test {
  protected:
    std::shared_ptr<engine::Texture> Photo(std::uint8_t shade) {
        engine::Image image = engine::Image::Blank(4, 3);
        // Fills every byte, alpha included, so a shade below 255 also makes the photo partly
        // transparent.
        std::fill(image.pixels.begin(), image.pixels.end(), shade);
        return engine::Texture::FromImage(std::move(image));
    }
    // Stores as a pick does, then waits for the worker's write and the main thread's part.
    engine::Status Write(const engine::Texture& photo) {
        // Empty until the callback runs, which tells a missing report from a failed write. The
        // callback holds a reference to this local, so it has to run before the function returns.
        std::optional<engine::Status> outcome;
        TextureStore::WriteTextureToPrefs(photo, [&](const engine::Status& s) { outcome = s; });
        // The worker has to finish first, because its result is what queues the main thread's
        // part; draining earlier could find nothing to run.
        w.harness.engine().GetService<platform::GalleryBridge>().WaitUntilIdle();
        w.harness.engine().mainThread().Drain();
        EXPECT_TRUE(outcome.has_value()) << "the outcome is reported";
        return outcome.value_or(engine::Error{"never reported"});
    }
    // Stores a photo one second after the previous one and returns its path.
    std::string Store(std::uint8_t shade = 200) {
        // The name is made of clock ticks, so without this step two photos would share one file.
        w.clock->Advance(std::chrono::seconds(1));
        EXPECT_TRUE(Write(*Photo(shade)).Ok());
        return TextureStore::PhotoPath(Name()).string();
    }
    // Gives the name for the clock's current time, so it matches the last photo only until the
    // clock is advanced again.
    std::string Name() { return std::to_string(w.clock->LocalTicks()) + ".jpg"; }
    // The recents entry of a stored photo's path.
    static std::string Entry(const std::string& path) {
        // Entries are relative to the data folder and use forward slashes, whereas PhotoPath gives
        // the full path.
        return "tiles/images/" + std::filesystem::path(path).filename().string();
    }
    // Builds the expected preference text in the order given, so callers pass the newest path
    // first. Each entry ends with a comma, the last one too.
    static std::string List(const std::vector<std::string>& paths) {
        std::string list;
        for (const std::string& path : paths)
            list += Entry(path) + ",";
        return list;
    }
    // Counts direct children only, and a subfolder counts as one.
    int FilesIn(const std::filesystem::path& folder) {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                              std::filesystem::directory_iterator()));
    }
    std::string Recents() { return w.prefs().GetString("SavedImages"); }
    // Opens the file afresh, so it shows what reached the disk, where Recents shows the store in
    // memory.
    std::string SavedRecents() {
        auto reopened = engine::PreferenceStore::Open(engine::Preferences::FileIn(w.data.Path()));
        return reopened.GetString("SavedImages");
    }

    app_test::ShellWorld w;
};

TEST_F(TextureStoreTest, FirstPhotoIsPngUnderAJpgNameAndTheOnlyRecentEntry) {
    // An offset from UTC makes local and universal ticks differ, so the check on the name shows
    // that local time is used.
    w.clock->SetUtcOffset(std::chrono::hours(-5));
    const std::string path = Store(90);
    const std::string name = Name();
    EXPECT_EQ(path, (w.data.Path() / "tiles" / "images" / name).string());
    EXPECT_EQ(Recents(), "tiles/images/" + name + ",");
    EXPECT_EQ(SavedRecents(), "tiles/images/" + name + ",") << "the store is flushed";
    // The model keeps bare file names, without the folders that the recents entry has.
    EXPECT_EQ(MainModel::Instance().filenames, std::vector<std::string>{name});

    auto bytes = engine::Files::ReadBytes(path);
    ASSERT_TRUE(bytes.Ok());
    // The format is judged by the content, since the extension says otherwise. PNG is lossless, so
    // the decoded pixels can be compared for equality below.
    EXPECT_EQ(engine::SniffImageFormat(bytes.Value()), engine::ImageFormat::Png);
    auto decoded = engine::DecodeImage(bytes.Value());
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.Value(), Photo(90)->image());
}

// The landing screen's thumbnails come from the small copy each photo file carries; a
// photo with any transparency carries none (the copy is a JPEG), nor does an earlier file.
TEST_F(TextureStoreTest, EachOpaquePhotoFileCarriesItsThumbnail) {
    engine::Image large = engine::Image::Blank(1600, 900);
    // 255 in every byte includes alpha, which makes the picture opaque.
    std::fill(large.pixels.begin(), large.pixels.end(), 255);
    ASSERT_TRUE(Write(*engine::Texture::FromImage(large)).Ok());
    auto thumbnail = TextureStore::ReadThumbnail(TextureStore::PhotoPath(Name()));
    ASSERT_TRUE(thumbnail.Ok()) << thumbnail.ErrorMessage();
    EXPECT_EQ(thumbnail->width, TextureStore::kThumbnailSide);
    // The longer side gets the full thumbnail length and the other keeps the 16:9 proportion, in
    // whole numbers.
    EXPECT_EQ(thumbnail->height, TextureStore::kThumbnailSide * 900 / 1600);

    w.clock->Advance(std::chrono::seconds(1));
    // Byte 3 is the first pixel's alpha; a single transparent pixel is enough to leave the
    // thumbnail out.
    large.pixels[3] = 0;
    ASSERT_TRUE(Write(*engine::Texture::FromImage(large)).Ok());
    EXPECT_FALSE(TextureStore::ReadThumbnail(TextureStore::PhotoPath(Name())).Ok());
    const auto earlier = w.data / "earlier.jpg";
    ASSERT_TRUE(engine::Files::Write(earlier, engine::EncodePng(large).Value()).Ok());
    EXPECT_FALSE(TextureStore::ReadThumbnail(earlier).Ok());
}

TEST_F(TextureStoreTest, FourthPhotoDropsTheOldestFromTheListAndTheDisk) {
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i) {
        paths.push_back(Store());
        // Pruning follows each store; the first three rounds delete nothing, and the fourth
        // removes paths[0].
        MainModel::Instance().DeleteUnusedImage();
    }
    EXPECT_FALSE(engine::Files::Exists(paths[0]));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(engine::Files::Exists(paths[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(Recents(), List({paths[3], paths[2], paths[1]}));
    EXPECT_EQ(MainModel::Instance().filenames.size(), 3u);
    EXPECT_EQ(FilesIn(MainModel::PhotoFolder()), 3);
}

// Every run used to leave three photos behind and the list grew for ever: what the landing
// screen cannot offer any more goes, whichever run stored it and however it is written.
TEST_F(TextureStoreTest, PhotosOfEarlierRunsArePrunedOnceTheListNoLongerNamesThem) {
    ASSERT_TRUE(engine::Files::CreateFolders(MainModel::PhotoFolder()).Ok());
    const std::string earlier = TextureStore::PhotoPath("1.jpg").string();
    const std::string orphan = TextureStore::PhotoPath("2.jpg").string();
    const std::string outside = (w.data / "elsewhere.jpg").string();
    // The three files differ in where they stand: earlier is in the folder and the list, orphan
    // only in the folder, and outside only in the list.
    for (const std::string& path : {earlier, orphan, outside})
        ASSERT_TRUE(engine::Files::Write(path, std::string_view("old")).Ok());
    // Earlier versions wrote absolute paths; entries of deleted photos stayed for ever.
    w.prefs().SetString("SavedImages",
                        "tiles/images/0.jpg," + earlier + "," + outside + ",/gone/3.jpg,");

    const std::string first = Store();
    MainModel::Instance().DeleteUnusedImage();
    // Five entries became three: those of the missing files 0.jpg and 3.jpg are dropped, and the
    // rest keep their order and their absolute spelling. That leaves room for earlier, so its file
    // stays for now.
    EXPECT_EQ(Recents(), Entry(first) + "," + earlier + "," + outside + ",");
    EXPECT_TRUE(engine::Files::Exists(earlier));
    EXPECT_FALSE(engine::Files::Exists(orphan));

    // Two more photos push earlier and outside beyond the third place. Both lose their entries,
    // but only earlier lies in the photo folder and loses its file.
    const std::string second = Store();
    const std::string third = Store();
    MainModel::Instance().DeleteUnusedImage();
    EXPECT_EQ(Recents(), List({third, second, first}));
    EXPECT_FALSE(engine::Files::Exists(earlier));
    EXPECT_TRUE(engine::Files::Exists(outside)) << "only the photo folder is pruned";
    EXPECT_EQ(FilesIn(MainModel::PhotoFolder()), 3);
}

// A data folder whose name holds a comma or bytes that are not UTF-8 still stores, saves
// and reads back its recents.
TEST_F(TextureStoreTest, AnyDataFolderNameKeepsItsRecents) {
    // The last name has a comma, a valid two-byte character and a three-byte sequence cut off
    // after two bytes.
    for (const char* folder : {"with,comma", "not-utf8-\xff\xfe", "caf\xc3\xa9, et \xe2\x82"}) {
        SCOPED_TRACE(folder);
        const auto data = w.data / folder;
        ASSERT_TRUE(engine::Files::CreateFolders(data).Ok());
        w.harness.engine().GetService<engine::DataPaths>().SetPersistentDataPath(data);
        // The preferences are opened in the new folder too, so each round starts with a list of
        // its own and ends with one entry.
        w.harness.engine().GetService<engine::Preferences>().OpenIn(data);
        ASSERT_TRUE(engine::Files::CreateFolders(MainModel::PhotoFolder()).Ok());

        const std::string path = Store();
        const auto saved = engine::PreferenceStore::Open(engine::Preferences::FileIn(data));
        const auto entries = app::RecentsList::Parse(saved.GetString("SavedImages"));
        ASSERT_EQ(entries.size(), 1u);
        // The entry is relative and gets its folder back only here, so a comma in the folder's
        // name never mixes with the commas between entries.
        EXPECT_EQ(app::RecentsList::Resolve(entries[0], data), path);
        EXPECT_TRUE(engine::Files::Exists(path));
    }
}

// Names come from the time and not from the content, so equal pictures are not merged.
TEST_F(TextureStoreTest, SamePhotoTwiceMakesTwoFilesAndTwoPaths) {
    const std::string first = Store(7);
    const std::string second = Store(7);
    EXPECT_NE(first, second);
    EXPECT_TRUE(engine::Files::Exists(first));
    EXPECT_TRUE(engine::Files::Exists(second));
    EXPECT_EQ(Recents(), List({second, first}));
}

TEST_F(TextureStoreTest, FailedWriteLeavesTheRecentsListAndIsLogged) {
    const std::string kept = Store();
    // A plain file where the photo folder should be makes every write fail.
    std::filesystem::remove_all(MainModel::PhotoFolder());
    ASSERT_TRUE(engine::Files::Write(MainModel::PhotoFolder(), std::string_view("x")).Ok());
    // Gives the failing photo a name of its own, so the list would show it if it were added.
    w.clock->Advance(std::chrono::seconds(1));
    engine::Status status = Write(*Photo(1));
    EXPECT_FALSE(status.Ok());
    EXPECT_EQ(Recents(), List({kept}));
    EXPECT_EQ(SavedRecents(), List({kept}));
    EXPECT_EQ(MainModel::Instance().filenames.size(), 1u) << "no name for a file never written";
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Error, "Photo couldn't be stored"));
}

// A full disk: the photo's write fails with a line, the photo and list before it stay, and
// neither the photo's nor the preferences' temporary file is left.
TEST_F(TextureStoreTest, AFullDiskKeepsWhatWasStoredAndLeavesNoTemporary) {
    const std::string kept = Store();
    w.clock->Advance(std::chrono::seconds(1));
    {
        // The full disk lasts only for this block; the pruning below runs with normal writes
        // again.
        engine::Files::SimulatedFullDisk full(50);
        EXPECT_FALSE(Write(*Photo(1)).Ok());
    }
    MainModel::Instance().DeleteUnusedImage();
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Error, "Photo couldn't be stored"));
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Error, strerror(ENOSPC)));
    EXPECT_EQ(SavedRecents(), List({kept}));
    EXPECT_TRUE(engine::Files::Exists(kept));
    EXPECT_EQ(FilesIn(MainModel::PhotoFolder()), 1);
    EXPECT_EQ(FilesIn(w.data.Path()), 2) << "the photo tree and the preferences, no temporary";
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
    // The folder must take the very path the next write will use, so the name is read after the
    // clock has moved, and Write does not move it.
    ASSERT_TRUE(engine::Files::CreateFolders(TextureStore::PhotoPath(Name())).Ok());
    EXPECT_FALSE(Write(*Photo(1)).Ok());
    MainModel::Instance().DeleteUnusedImage();
    for (const std::string& path : paths)
        EXPECT_TRUE(engine::Files::Exists(path)) << path;
    EXPECT_EQ(Recents(), before);
}

TEST_F(TextureStoreTest, ReadingFromPreferencesFindsOnlyDecodablePictures) {
    const std::string stored = Store(33);
    ASSERT_TRUE(engine::Files::CreateFolders(w.data / "folder.jpg").Ok());
    w.prefs().SetString("folder", (w.data / "folder.jpg").string());
    ASSERT_TRUE(engine::Files::Write(w.data / "junk.jpg", std::string_view("not a picture")).Ok());
    w.prefs().SetString("photo", stored);
    w.prefs().SetString("junk", (w.data / "junk.jpg").string());
    w.prefs().SetString("empty", "");

    // Each key is looked up in the preferences, and found tells whether a texture is expected
    // rather than null.
    struct Case {
        const char* key;
        bool found;
    };
    // The failures differ: a file that is no picture, an empty path, a folder, a key never set,
    // and a path given where a key belongs.
    for (const Case& c :
         {Case{"photo", true}, Case{"junk", false}, Case{"empty", false}, Case{"folder", false},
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
    // The path goes in front exactly as given, and the file need not exist: the call edits the
    // list and creates nothing on disk.
    controller->AddImageToRecents("/a.jpg");
    EXPECT_EQ(Recents(), "/a.jpg,/b.jpg,");
    EXPECT_FALSE(engine::Files::Exists("/a.jpg"));
}

}  // namespace

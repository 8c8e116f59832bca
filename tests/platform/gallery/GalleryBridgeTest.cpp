/*
 * Drives GalleryBridge through picking, the picker's listing and thumbnails, and saving, mostly
 * with real files in temporary folders. Work runs on the bridge's worker, and its results are
 * posted to a main-thread queue that a frame drains. So a test first waits for the worker and then
 * steps the harness; some look between the two to prove that nothing arrives early. The fixture's
 * subscriptions collect what is delivered. Tests about shutdown and lifetime build their own
 * bridge so that they can destroy it at a chosen point.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <thread>

#include "engine/render/Screen.h"
#include "engine/storage/ExifOrientation.h"
#include "engine/storage/InstalledData.h"
#include "platform/gallery/GalleryBridge.h"
#include "platform/gallery/PhotoFiles.h"
#include "platform/gallery/PhotoListing.h"
#include "tests/platform/gallery/GalleryFixtures.h"
#include "tests/support/EngineHarness.h"

namespace platform {
namespace {

using engine::LogLevel;
using test::WriteFile;

// One delivered answer. A null texture with an empty path stands for a cancelled picker or a file
// that could not be read.
struct Pick {
    std::shared_ptr<engine::Texture> texture;
    std::string path;
    std::thread::id thread;
};

class GalleryBridgeTest : public ::testing::Test {
  protected:
    // Points the bridge at the temporary folders before any test acts and turns its three
    // notifications into lists that the tests can count.
    GalleryBridgeTest() {
        bridge_.Configure(gallery_.Path(), samples_.Path());
        picked_ = bridge_.imagePicked.Subscribe([this](auto texture, std::string path) {
            picks_.push_back({std::move(texture), std::move(path), std::this_thread::get_id()});
        });
        saved_ = bridge_.imageSaved.Subscribe([this](std::string path) {
            saves_.push_back(std::move(path));
            EXPECT_EQ(std::this_thread::get_id(), mainThread_);
        });
        failed_ = bridge_.saveFailed.Subscribe(
            [this](std::string why) { failures_.push_back(std::move(why)); });
    }

    // Lets the worker finish, then runs one frame, which delivers what it posted.
    void Settle() {
        // The wait must come first: a frame run before the worker has posted would deliver
        // nothing. Work that a delivery itself starts needs another Settle.
        bridge_.WaitUntilIdle();
        harness_.Step();
    }

    // Returns the latest pick's texture. Null can mean a failed pick or no pick at all, so tests
    // that care also check the size of picks_; those that call this repeatedly clear the list when
    // they count.
    std::shared_ptr<engine::Texture> PickAndSettle(const std::filesystem::path& path) {
        bridge_.PickFile(path);
        Settle();
        return picks_.empty() ? nullptr : picks_.back().texture;
    }

    // Declaration order matters. The harness comes first because bridge_ is initialised from its
    // engine, and the connections come last so that they are destroyed first, before the lists
    // their handlers write to.
    testing_support::EngineHarness harness_;
    test::TempFolder gallery_;
    test::TempFolder samples_;
    GalleryBridge& bridge_ = harness_.engine().GetService<GalleryBridge>();
    std::thread::id mainThread_ = std::this_thread::get_id();
    std::vector<Pick> picks_;
    std::vector<std::string> saves_;
    std::vector<std::string> failures_;
    engine::ScopedConnection picked_, saved_, failed_;
};

TEST_F(GalleryBridgeTest, PickArrivesOnTheMainThreadWhenTheQueueIsDrained) {
    const engine::Image photo = test::RedLeftBlueRight(40, 30);
    // Photo files of the app hold PNG data under a ".jpg" name.
    const struct {
        const char* name;
        test::Bytes bytes;
    } cases[] = {{"photo.jpg", test::Jpeg(photo)}, {"kept.jpg", test::Png(photo)}};
    for (const auto& c : cases) {
        picks_.clear();
        const auto path = WriteFile(gallery_ / c.name, c.bytes);
        bridge_.PickFile(path);
        // The worker is done at this point but no frame has run, so an empty list proves that
        // delivery waits for the main thread.
        bridge_.WaitUntilIdle();
        EXPECT_TRUE(picks_.empty()) << "delivered before the frame drained the queue";

        harness_.Step();
        ASSERT_EQ(picks_.size(), 1u) << c.name;
        ASSERT_NE(picks_[0].texture, nullptr) << c.name;
        EXPECT_EQ(picks_[0].texture->width(), 40) << c.name;
        EXPECT_EQ(picks_[0].texture->height(), 30) << c.name;
        EXPECT_EQ(picks_[0].path, path.string());
        EXPECT_EQ(picks_[0].thread, mainThread_);
    }
}

TEST_F(GalleryBridgeTest, UnreadablePicksGiveAnEmptyImageAndAnError) {
    const test::Bytes jpeg = test::Jpeg(test::RedLeftBlueRight(40, 30));
    // Text under an image name, the first 40 bytes of a real JPEG, and a file with no bytes at
    // all.
    const struct {
        const char* name;
        test::Bytes bytes;
    } cases[] = {
        {"words.jpg", test::Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}},
        {"cut.jpg", test::Bytes(jpeg.begin(), jpeg.begin() + 40)},
        {"empty.png", test::Bytes{}},
    };
    std::vector<std::filesystem::path> paths = {gallery_ / "missing.jpg"};
    for (const auto& c : cases)
        paths.push_back(WriteFile(gallery_ / c.name, c.bytes));
    // Neither opened nor waited for: a pipe blocked the worker for ever, a folder or a device
    // was read without end.
    std::filesystem::create_directory(gallery_ / "folder.jpg");
    ASSERT_EQ(::mkfifo((gallery_ / "pipe.jpg").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", gallery_ / "zero.jpg");
    // The link's target is never created, so the name is there in the folder but there is nothing
    // behind it to open.
    std::filesystem::create_symlink(gallery_ / "gone.jpg", gallery_ / "dangling.jpg");
    for (const char* odd : {"folder.jpg", "pipe.jpg", "zero.jpg", "dangling.jpg"})
        paths.push_back(gallery_ / odd);

    // Each bad path must still give exactly one answer, or a caller waiting for the pick would
    // wait for ever. The lists are cleared per path so that an earlier answer or error cannot
    // satisfy the checks.
    for (const auto& path : paths) {
        picks_.clear();
        harness_.log().Clear();
        PickAndSettle(path);
        ASSERT_EQ(picks_.size(), 1u) << path;
        EXPECT_EQ(picks_[0].texture, nullptr) << path;
        EXPECT_EQ(picks_[0].path, "") << path;
        EXPECT_TRUE(harness_.log().Contains(LogLevel::Error, path.filename().string())) << path;
    }
}

TEST_F(GalleryBridgeTest, LargePhotosArriveCappedWithTheirShape) {
    const auto path =
        WriteFile(gallery_ / "camera.jpg", test::Jpeg(test::RedLeftBlueRight(4000, 3000)));
    const auto texture = PickAndSettle(path);
    ASSERT_NE(texture, nullptr);
    // The cap is 2560 for the longer side. Plain halving to 2000 x 1500 would still pass the lower
    // bound, a quarter of the size would not; the ratio check allows for rounding to whole pixels.
    EXPECT_LE(texture->width(), 2560);
    EXPECT_GE(texture->width(), 2000) << "shrunk further than the cap asks";
    EXPECT_NEAR(static_cast<double>(texture->width()) / texture->height(), 4.0 / 3.0, 0.01);
}

// The preview shows a photo across the screen and zooms it 2×: more pixels than the screen
// shows at that zoom would only cost memory and drawing time.
TEST_F(GalleryBridgeTest, PicksArriveAtMostTheScreenAtTheLargestZoom) {
    struct Case {
        int screenWidth, screenHeight;
        int photoWidth, photoHeight;
        int width, height;
    };
    // The box is twice the screen, so 270 x 480 gives 540 x 960. A 600 x 450 photo is scaled by
    // 540 / 600 = 0.9 to 540 x 405, and 300 x 1200 by 960 / 1200 = 0.8 to 240 x 960. The last
    // photo is far smaller than its 2160 x 3840 box and must not be enlarged.
    const Case cases[] = {
        {270, 480, 600, 450, 540, 405},   // wider than the box
        {270, 480, 450, 600, 450, 600},   // fits already
        {270, 480, 300, 1200, 240, 960},  // taller than the box
        {480, 270, 600, 600, 540, 540},   // a landscape screen: the height decides
        {1080, 1920, 640, 480, 640, 480},
    };
    for (const Case& c : cases) {
        auto& screen = harness_.engine().GetService<engine::Screen>();
        // Set before the pick, since the size limit follows from the screen.
        screen.width = c.screenWidth;
        screen.height = c.screenHeight;
        const auto path = WriteFile(gallery_ / "photo.png",
                                    test::Png(test::RedLeftBlueRight(c.photoWidth, c.photoHeight)));
        const auto texture = PickAndSettle(path);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width) << c.screenWidth << " " << c.photoWidth;
        EXPECT_EQ(texture->height(), c.height) << c.screenWidth << " " << c.photoWidth;
    }
}

TEST_F(GalleryBridgeTest, ExifOrientationSixTurnsALandscapePhotoClockwise) {
    const test::Bytes exif =
        test::WithExifOrientation(test::Jpeg(test::RedLeftBlueRight(40, 20)), 6);
    // Checks the fixture first, so that a badly built EXIF block is not mistaken for a fault in
    // the turning.
    ASSERT_EQ(engine::ReadExifOrientation(exif), 6) << "fixture carries no orientation";
    const auto texture = PickAndSettle(WriteFile(gallery_ / "sideways.jpg", exif));
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->width(), 20);
    ASSERT_EQ(texture->height(), 40);
    // Turned clockwise, the stored left (red) half becomes the top.
    const engine::Image& upright = texture->image();
    // Row 2 comes from stored column 2, in the red half, and row 37 from column 37, in the blue
    // half. The colours were written as 230, so 200 leaves room for JPEG losses.
    EXPECT_GT(upright.Pixel(10, 2)[0], 200);
    EXPECT_GT(upright.Pixel(10, 37)[2], 200);
}

TEST_F(GalleryBridgeTest, CancelNotifiesAnEmptyImageOnTheNextFrame) {
    // With no picker open there is nobody to answer, so the frame that follows must bring nothing.
    bridge_.CancelPicker();
    harness_.Step();
    EXPECT_TRUE(picks_.empty()) << "a closed picker cannot be cancelled";

    bridge_.OpenPicker();
    EXPECT_TRUE(bridge_.PickerOpen());
    // The picker closes at once, but the empty answer is queued like any other and arrives with
    // the next frame.
    bridge_.CancelPicker();
    EXPECT_FALSE(bridge_.PickerOpen());
    EXPECT_TRUE(picks_.empty());
    Settle();
    ASSERT_EQ(picks_.size(), 1u);
    EXPECT_EQ(picks_[0].texture, nullptr);
    EXPECT_EQ(picks_[0].path, "");
    EXPECT_TRUE(bridge_.PickerChoices().empty());
}

TEST_F(GalleryBridgeTest, PickerOffersSamplesWhenTheGalleryIsEmpty) {
    // The ages fix the order: bee is 30 seconds old and daisy 60, so bee comes first.
    const auto bee =
        WriteFile(samples_ / "bee.jpg", test::Jpeg(test::RedLeftBlueRight(1000, 750)), 30);
    const auto daisy =
        WriteFile(samples_ / "daisy.jpg", test::Jpeg(test::RedLeftBlueRight(48, 64)), 60);
    // Two rounds are needed because the thumbnails can be asked for only after the first frame has
    // delivered the listing.
    bridge_.OpenPicker();
    Settle();  // the listing
    Settle();  // the thumbnails
    const std::vector<std::filesystem::path> expected = {bee, daisy};
    EXPECT_EQ(bridge_.PickerChoices(), expected);
    ASSERT_NE(bridge_.PickerThumbnail(0), nullptr);
    // The 1000 x 750 photo is shrunk until its longer side meets the limit, while the 48 x 64 one
    // below keeps its size.
    EXPECT_EQ(bridge_.PickerThumbnail(0)->width(), bridge_.limits().thumbnailLongestSide);
    ASSERT_NE(bridge_.PickerThumbnail(1), nullptr);
    EXPECT_EQ(bridge_.PickerThumbnail(1)->height(), 64);
    EXPECT_TRUE(picks_.empty()) << "opening the picker picks nothing";
}

TEST_F(GalleryBridgeTest, PickerListsGalleryPhotosNewestFirst) {
    // This sample must not appear in the choices: samples are offered only when the gallery has no
    // photos.
    WriteFile(samples_ / "bee.jpg", test::Jpeg(test::RedLeftBlueRight(8, 8)));
    const auto old = WriteFile(gallery_ / "old.png", test::Png(test::RedLeftBlueRight(8, 8)), 900);
    const auto recent =
        WriteFile(gallery_ / "recent.jpg", test::Jpeg(test::RedLeftBlueRight(8, 8)), 9);
    bridge_.OpenPicker();
    Settle();
    const std::vector<std::filesystem::path> expected = {recent, old};
    EXPECT_EQ(bridge_.PickerChoices(), expected);
}

TEST_F(GalleryBridgeTest, PickingAFileAnswersTheOpenPicker) {
    const auto photo = WriteFile(gallery_ / "photo.jpg", test::Jpeg(test::RedLeftBlueRight(8, 8)));
    bridge_.OpenPicker();
    Settle();
    // Makes sure that there were choices, so that the empty list after the pick shows they were
    // cleared.
    ASSERT_FALSE(bridge_.PickerChoices().empty());
    PickAndSettle(photo);
    EXPECT_FALSE(bridge_.PickerOpen());
    EXPECT_TRUE(bridge_.PickerChoices().empty());
    ASSERT_EQ(picks_.size(), 1u);
    EXPECT_NE(picks_[0].texture, nullptr);
}

// With the system's chooser (the browser's) no overlay or listing is shown; the chooser's
// answer, a file or a cancel, is delivered as the overlay's would be.
TEST_F(GalleryBridgeTest, SystemChooserReplacesTheOverlayAndAnswersThroughTheBridge) {
    const auto photo = WriteFile(gallery_ / "photo.jpg", test::Jpeg(test::RedLeftBlueRight(8, 8)));
    // The same bridge serves both passes, which also shows that an answered chooser can be opened
    // again.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "picked");
        picks_.clear();
        int opened = 0;
        // The chooser holds a reference to this pass's counter. It is replaced at the start of the
        // next pass and removed after the loop, in both cases before the picker opens again, so it
        // is not called once the counter is gone.
        bridge_.SetSystemChooser([&opened] { ++opened; });
        bridge_.OpenPicker();
        Settle();
        EXPECT_EQ(opened, 1);
        // The picker counts as open while the chooser is up, although there is no overlay object;
        // that is what lets a cancel be accepted below.
        EXPECT_TRUE(bridge_.PickerOpen());
        EXPECT_EQ(bridge_.picker(), nullptr);
        EXPECT_TRUE(bridge_.PickerChoices().empty()) << "the gallery folder is not listed";
        if (cancel)
            bridge_.CancelPicker();
        else
            bridge_.PickFile(photo);
        Settle();
        EXPECT_FALSE(bridge_.PickerOpen());
        ASSERT_EQ(picks_.size(), 1u);
        EXPECT_EQ(picks_[0].texture == nullptr, cancel);
        EXPECT_EQ(picks_[0].path, cancel ? std::string() : photo.string());
    }
    // An empty function takes the chooser away again.
    bridge_.SetSystemChooser({});
    bridge_.OpenPicker();
    EXPECT_NE(bridge_.picker(), nullptr) << "the overlay is back";
}

std::shared_ptr<engine::Texture> TextureOf(const engine::Image& image) {
    return engine::Texture::FromImage(image);
}

TEST_F(GalleryBridgeTest, SaveWritesAJpegIntoThePhotoplayFolder) {
    // Ok here means that the save was accepted; the outcome comes later through imageSaved or
    // saveFailed.
    ASSERT_TRUE(
        bridge_.SaveImage(TextureOf(test::RedLeftBlueRight(64, 32)), "userImage42", "jpg").Ok());
    bridge_.WaitUntilIdle();
    EXPECT_TRUE(saves_.empty()) << "delivered before the frame drained the queue";
    harness_.Step();

    const auto expected = gallery_ / "photoplay" / "userImage42.jpg";
    ASSERT_EQ(saves_, std::vector<std::string>{expected.string()});
    EXPECT_TRUE(failures_.empty());
    auto bytes = engine::Files::ReadBytes(expected);
    ASSERT_TRUE(bytes.Ok());
    // Looks at the bytes instead of the name, so a PNG written under a .jpg name would fail.
    EXPECT_EQ(engine::SniffImageFormat(*bytes), engine::ImageFormat::Jpeg);
    auto decoded = engine::DecodeImage(*bytes);
    ASSERT_TRUE(decoded.Ok());
    ASSERT_EQ(decoded->width, 64);
    ASSERT_EQ(decoded->height, 32);
    // The colours change at column 32, so columns 4 and 60 lie well inside the red and the blue
    // half, away from the blur at the edge.
    EXPECT_GT(decoded->Pixel(4, 16)[0], 200);
    EXPECT_GT(decoded->Pixel(60, 16)[2], 200);
    std::vector<std::filesystem::path> files;
    // Lists the whole folder, since a leftover file beside the finished image would not show in
    // the checks above.
    for (const auto& entry : std::filesystem::directory_iterator(gallery_ / "photoplay"))
        files.push_back(entry.path());
    EXPECT_EQ(files, std::vector<std::filesystem::path>{expected}) << "a temporary file stayed";
}

// Quitting right after a save, with the picker's listing and thumbnails still queued in
// front of it, must not lose the image.
TEST(GalleryBridgeShutdown, ASaveAskedForJustBeforeTheBridgeGoesIsWritten) {
    test::TempFolder gallery;
    test::TempFolder samples;
    for (int i = 0; i < 6; ++i) {
        WriteFile(gallery / ("photo" + std::to_string(i) + ".jpg"),
                  test::Jpeg(test::RedLeftBlueRight(640, 480)));
    }
    const auto expected = gallery / "photoplay" / "lastImage.jpg";
    {
        // Declared before the bridge so that the engine outlives it. The bridge is a local object,
        // not the engine's service, so the end of this block destroys it.
        testing_support::EngineHarness harness;
        GalleryBridge bridge(harness.engine());
        bridge.Configure(gallery.Path(), samples.Path());
        bridge.OpenPicker();
        ASSERT_TRUE(
            bridge.SaveImage(TextureOf(test::RedLeftBlueRight(32, 16)), "lastImage", "jpg").Ok());
    }
    // Nothing waited for the worker or ran a frame, so the file can be here only if the bridge
    // finished the save before it was gone.
    auto bytes = engine::Files::ReadBytes(expected);
    ASSERT_TRUE(bytes.Ok()) << bytes.ErrorMessage();
    EXPECT_EQ(engine::SniffImageFormat(*bytes), engine::ImageFormat::Jpeg);
}

TEST_F(GalleryBridgeTest, RefusedSavesReturnAnErrorAndNotifyNothing) {
    const auto texture = TextureOf(test::RedLeftBlueRight(8, 8));
    const struct {
        std::shared_ptr<engine::Texture> texture;
        const char* name;
        const char* type;
    } cases[] = {
        {nullptr, "userImage1", "jpg"},
        {texture, "../userImage1", "jpg"},
        {texture, "userImage1", "png"},
    };
    for (const auto& c : cases) {
        harness_.log().Clear();
        EXPECT_FALSE(bridge_.SaveImage(c.texture, c.name, c.type).Ok()) << c.name << " " << c.type;
        EXPECT_TRUE(harness_.log().Contains(LogLevel::Error, "cannot save")) << c.name;
    }
    // Gives a wrongly queued save the chance to run and notify before the lists are checked.
    Settle();
    EXPECT_TRUE(saves_.empty());
    EXPECT_TRUE(failures_.empty());
    // A refusal comes before any disk work, so not even the folder may exist.
    EXPECT_FALSE(std::filesystem::exists(gallery_ / "photoplay"));
}

TEST_F(GalleryBridgeTest, FailedWriteRaisesSaveFailedNotImageSaved) {
    // A file where the save folder should be: the folder cannot be made.
    WriteFile(gallery_ / "photoplay", test::Bytes{'x'});
    // The request itself is valid and is accepted. The failure shows up on the worker and so
    // arrives as a notification, unlike the refused saves above.
    ASSERT_TRUE(
        bridge_.SaveImage(TextureOf(test::RedLeftBlueRight(8, 8)), "userImage7", "jpg").Ok());
    Settle();
    EXPECT_TRUE(saves_.empty());
    EXPECT_EQ(failures_.size(), 1u);
    EXPECT_TRUE(harness_.log().Contains(LogLevel::Error, "userImage7.jpg"));
}

TEST(GalleryBridgeSamplesTest, BundledSamplesDecodeAsThumbnails) {
    const GalleryLimits limits;
    // The samples are looked up beside the running test program, so they must be installed there
    // for this test to pass.
    const auto samples = ListPhotosNewestFirst(
        engine::InstalledDataBeside(engine::RunningProgram(), "photoplay") / "sample-gallery");
    ASSERT_FALSE(samples.empty());
    for (const auto& path : samples) {
        // Calls the loader directly, with no bridge or worker, using the default limits.
        auto thumbnail = LoadThumbnail(path, limits.thumbnailLongestSide);
        ASSERT_TRUE(thumbnail.Ok()) << thumbnail.ErrorMessage();
        // Asks for exactly the limit, so a thumbnail that comes out smaller fails as well as one
        // that is too large.
        EXPECT_EQ(std::max(thumbnail->width, thumbnail->height), limits.thumbnailLongestSide)
            << path;
    }
}

// The queued delivery outlives the bridge; running it must not touch the bridge (the sanitizer
// build reports it if it does).
TEST(GalleryBridgeLifetimeTest, NotificationsOfAGoneBridgeAreDropped) {
    testing_support::EngineHarness harness;
    test::TempFolder gallery;
    const auto path = WriteFile(gallery / "photo.jpg", test::Jpeg(test::RedLeftBlueRight(8, 8)));
    {
        GalleryBridge bridge(harness.engine());
        bridge.Configure(gallery.Path(), gallery.Path());
        bridge.PickFile(path);
        // The decoded photo has been posted, but no frame runs before the bridge is destroyed, so
        // the delivery stays in the engine's queue.
        bridge.WaitUntilIdle();
    }
    // The count of 1 shows that the delivery really was still queued and was run, so the missing
    // log line below is not due to an empty queue.
    EXPECT_EQ(harness.engine().mainThread().Drain(), 1);
    EXPECT_FALSE(harness.log().Contains("picked"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(GalleryBridgeTest, PresetPhotoAnswersTheFirstPickerOnlyOnce) {
    const auto path = WriteFile(gallery_ / "start.jpg", test::Jpeg(test::RedLeftBlueRight(40, 30)));
    // The preset is held until a picker is opened; it delivers nothing by itself.
    bridge_.PresetNextPick(path);
    bridge_.OpenPicker();
    EXPECT_FALSE(bridge_.PickerOpen()) << "no grid: the preset photo answers at once";
    Settle();
    ASSERT_EQ(picks_.size(), 1u);
    EXPECT_EQ(picks_[0].path, path.string());

    // The first opening used the preset up, so this one must wait for the user.
    bridge_.OpenPicker();
    EXPECT_TRUE(bridge_.PickerOpen()) << "the next picker shows the grid";
    bridge_.CancelPicker();
    Settle();
}

}  // namespace
}  // namespace platform

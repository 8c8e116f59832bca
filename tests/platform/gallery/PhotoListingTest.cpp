/*
 * Checks which files are listed as photos and in what order, using small real JPEG and PNG bytes
 * written into temporary folders with chosen ages. The first tests cover the listing of a single
 * folder; the later ones cover the picker's list, which joins the gallery with its save folder and
 * falls back to the samples when neither has a photo.
 */
#include <gtest/gtest.h>

#include "platform/gallery/PhotoListing.h"
#include "tests/platform/gallery/GalleryFixtures.h"

namespace platform {
namespace {

using test::WriteFile;

class PhotoListingTest : public ::testing::Test {
  protected:
    test::Bytes jpeg_ = test::Jpeg(test::RedLeftBlueRight(8, 6));
    test::Bytes png_ = test::Png(test::RedLeftBlueRight(6, 8));
    test::TempFolder gallery_;
    test::TempFolder samples_;
};

TEST_F(PhotoListingTest, ListsPhotosByContentNewestFirst) {
    // The last argument is the file's age, so a larger number means an older file and a later
    // place in the list.
    const auto older = WriteFile(gallery_ / "older.jpg", jpeg_, 300);
    const auto newest = WriteFile(gallery_ / "newest.png", png_, 10);
    const auto pngNamedText = WriteFile(gallery_ / "scan.txt", png_, 100);
    const auto tieA = WriteFile(gallery_ / "a.jpg", jpeg_, 200);
    const auto tieB = WriteFile(gallery_ / "b.jpg", jpeg_);
    // Equal times are copied exactly, because two separate writes could differ slightly; the tie
    // is then settled by name, a before b.
    std::filesystem::last_write_time(tieB, std::filesystem::last_write_time(tieA));
    // The files left out get age 1, so one listed by mistake would come first.
    WriteFile(gallery_ / "notes.jpg", test::Bytes{'h', 'e', 'l', 'l', 'o'}, 1);
    WriteFile(gallery_ / ".hidden.jpg", jpeg_, 1);
    WriteFile(gallery_ / "half-written.jpg.tmp", jpeg_, 1);
    WriteFile(gallery_ / "nested" / "deep.jpg", jpeg_, 1);

    const std::vector<std::filesystem::path> expected = {newest, pngNamedText, tieA, tieB, older};
    EXPECT_EQ(ListPhotosNewestFirst(gallery_.Path()), expected);
}

TEST_F(PhotoListingTest, MissingFolderHasNoPhotos) {
    EXPECT_TRUE(ListPhotosNewestFirst(gallery_ / "absent").empty());
}

TEST_F(PhotoListingTest, EmptyGalleryOffersTheSamples) {
    const auto first = WriteFile(samples_ / "bee.jpg", jpeg_, 20);
    const auto second = WriteFile(samples_ / "daisy.jpg", jpeg_, 40);
    // A file that is no photo does not count, so the samples still appear.
    WriteFile(gallery_ / "readme.txt", test::Bytes{'x'});

    const std::vector<std::filesystem::path> expected = {first, second};
    EXPECT_EQ(PickerPhotos(gallery_.Path(), samples_.Path()), expected);
}

TEST_F(PhotoListingTest, GalleryPhotosAndSavedImagesHideTheSamples) {
    WriteFile(samples_ / "bee.jpg", jpeg_);
    const auto photo = WriteFile(gallery_ / "holiday.jpg", jpeg_, 60);
    // The save folder's photos are merged by age with the gallery's own: 5 comes before 60.
    const auto saved = WriteFile(gallery_ / kSaveFolderName / "userImage1.jpg", jpeg_, 5);

    const std::vector<std::filesystem::path> expected = {saved, photo};
    EXPECT_EQ(PickerPhotos(gallery_.Path(), samples_.Path()), expected);
}

}  // namespace
}  // namespace platform

/*
 * Checks the photo file helpers against real files in temporary folders. The path cases run
 * without touching the disk: a name and type go in, and either a full path or a refusal comes out.
 * The other tests write a file first and then load it, so a save is judged by decoding it again
 * and a refusal by the words in its error message.
 */
#include <gtest/gtest.h>

#include "platform/gallery/PhotoFiles.h"
#include "tests/platform/gallery/GalleryFixtures.h"

namespace platform {
namespace {

TEST(PhotoFilesTest, SavedImagePathTakesPlainNamesOfJpegType) {
    const std::filesystem::path folder = "/pictures/photoplay";
    struct Case {
        const char* name;
        const char* type;
        const char* expected;  // nullptr: refused
    };
    // An accepted type, in upper or lower case, becomes the extension ".jpg", so "JPEG" gives
    // "photo.jpg". A dot inside the name is kept, but names that are empty, are dots alone or hold
    // a slash of either kind are refused, which keeps the result directly inside the folder.
    const Case cases[] = {
        {"userImage638712345678901234", "jpg",
         "/pictures/photoplay/userImage638712345678901234.jpg"},
        {"photo", "JPEG", "/pictures/photoplay/photo.jpg"},
        {"photo.v2", "Jpg", "/pictures/photoplay/photo.v2.jpg"},
        {"photo", "png", nullptr},
        {"photo", "", nullptr},
        {"", "jpg", nullptr},
        {".", "jpg", nullptr},
        {"..", "jpg", nullptr},
        {"../escape", "jpg", nullptr},
        {"sub/dir", "jpg", nullptr},
        {"back\\slash", "jpg", nullptr},
    };
    for (const Case& c : cases) {
        auto path = SavedImagePath(folder, c.name, c.type);
        if (c.expected) {
            ASSERT_TRUE(path.Ok()) << c.name << " / " << c.type << ": " << path.ErrorMessage();
            EXPECT_EQ(*path, std::filesystem::path(c.expected));
        } else {
            EXPECT_FALSE(path.Ok()) << c.name << " / " << c.type;
        }
    }
}

TEST(PhotoFilesTest, WritesAJpegAndCreatesTheFolder) {
    test::TempFolder folder;
    const auto target = folder / "photoplay" / "saved.jpg";
    const engine::Image image = test::RedLeftBlueRight(30, 20);

    ASSERT_TRUE(WriteJpegAtomically(image, target, 90).Ok());
    auto back = LoadPhoto(target, 0);
    ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
    ASSERT_EQ(back->width, 30);
    ASSERT_EQ(back->height, 20);
    // JPEG loses some colour, so the test asks for strong red and blue instead of exact values, at
    // x 2 and 27, far from the seam at 15.
    EXPECT_GT(back->Pixel(2, 10)[0], 200);
    EXPECT_GT(back->Pixel(27, 10)[2], 200);
}

TEST(PhotoFilesTest, LoadPhotoNamesThePathOnFailure) {
    test::TempFolder folder;
    const auto garbage = test::WriteFile(folder / "garbage.jpg", test::Bytes{1, 2, 3, 4});
    for (const auto& path : {folder / "missing.jpg", garbage}) {
        auto image = LoadPhoto(path, 0);
        ASSERT_FALSE(image.Ok());
        EXPECT_NE(image.ErrorMessage().find(path.filename().string()), std::string::npos)
            << image.ErrorMessage();
    }
}

// A file far larger than any photo (here a sparse one of 1 GiB that takes no disk) is refused
// by its size, before a byte of it is read into memory.
TEST(PhotoFilesTest, LoadPhotoRefusesFilesFarLargerThanAPhoto) {
    test::TempFolder folder;
    const auto huge =
        test::WriteFile(folder / "video.jpg", test::Jpeg(test::RedLeftBlueRight(8, 8)));
    // Growing a real JPEG keeps its valid start, so the refusal must come from the size and not
    // from the content.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);
    // Side 0 stands for the full load and 320 for the thumbnail, so both ways in are held to the
    // limit.
    for (const int side : {0, 320}) {
        auto image = side ? LoadThumbnail(huge, side) : LoadPhoto(huge, 0);
        ASSERT_FALSE(image.Ok());
        EXPECT_NE(image.ErrorMessage().find("bytes allowed"), std::string::npos)
            << image.ErrorMessage();
    }
}

}  // namespace
}  // namespace platform

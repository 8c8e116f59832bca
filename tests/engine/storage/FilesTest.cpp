/*
 * These tests run the file helpers against real files in a temporary folder and check both the
 * contents and the errors. Most calls return a result that is tested before its value is used, and
 * failed reads are expected to name the file. The atomic write is the central contract: new
 * content goes to a temporary beside the target and then replaces it, so a failure at any point
 * before that leaves the old content readable. The remaining tests cover special files, leftover
 * temporaries, deletion, folder creation and listing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/engine/storage/TestImages.h"

namespace engine {
namespace {

using test::TempFolder;

TEST(FilesTest, WrittenBytesReadBackWhole) {
    TempFolder folder;
    // More than 65,536 bytes, so a read that stopped after one 64 KiB chunk would come back short.
    std::vector<std::uint8_t> bytes(70000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 31);
    }
    ASSERT_TRUE(Files::Write(folder / "a.bin", bytes));
    EXPECT_EQ(*Files::ReadBytes(folder / "a.bin"), bytes);

    // Writing over a longer file must cut it: without that, old bytes would follow these seven.
    ASSERT_TRUE(Files::Write(folder / "a.bin", std::string_view("shorter")));
    EXPECT_EQ(*Files::ReadText(folder / "a.bin"), "shorter");

    // An empty file is a successful read of zero bytes, not an error.
    ASSERT_TRUE(Files::Write(folder / "empty", std::string_view()));
    EXPECT_TRUE(Files::ReadBytes(folder / "empty")->empty());
}

TEST(FilesTest, ReadingWithALimitRefusesOnlyLargerFiles) {
    TempFolder folder;
    ASSERT_TRUE(Files::Write(folder / "ten.bin", std::string(10, 'x')).Ok());
    struct Case {
        std::uintmax_t limit;
        bool read;
    };
    // The limit is inclusive: 10 bytes pass a limit of 10 and fail one of 9. A limit of 0 means
    // zero bytes, not "no limit".
    for (const Case& c : {Case{10, true}, Case{11, true}, Case{9, false}, Case{0, false}}) {
        SCOPED_TRACE(c.limit);
        auto bytes = Files::ReadBytes(folder / "ten.bin", c.limit);
        ASSERT_EQ(bytes.Ok(), c.read) << (bytes ? "" : bytes.ErrorMessage());
        if (c.read) {
            EXPECT_EQ(bytes->size(), 10u);
        } else {
            EXPECT_NE(bytes.ErrorMessage().find("ten.bin"), std::string::npos);
        }
    }
}

TEST(FilesTest, PngUnderJpgNameDecodesByContent) {
    TempFolder folder;
    const Image image = test::TestPattern(9, 7);
    // PNG bytes go in under a .jpg name. Being lossless, they decode to exactly the same image if
    // the content decides the format.
    ASSERT_TRUE(Files::Write(folder / "637000000000000000.jpg", *EncodePng(image)));
    Result<std::vector<std::uint8_t>> bytes = Files::ReadBytes(folder / "637000000000000000.jpg");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*DecodeImage(*bytes), image);
}

TEST(FilesTest, MissingFilesAndFoldersAreErrorsThatNameThePath) {
    TempFolder folder;
    Result<std::vector<std::uint8_t>> missing = Files::ReadBytes(folder / "nope.bin");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.ErrorMessage().find("nope.bin"), std::string::npos);
    EXPECT_FALSE(Files::ReadText(folder / "nope.txt"));
    // Write does not create missing parent folders; a caller needs CreateFolders first.
    EXPECT_FALSE(Files::Write(folder / "no" / "such" / "folder.txt", std::string_view("x")));
    // An absent folder is an error here, which keeps it distinct from a folder that is merely
    // empty.
    EXPECT_FALSE(Files::ListFiles(folder / "absent"));
}

TEST(FilesTest, AtomicWriteReplacesAndLeavesNoTemporary) {
    TempFolder folder;
    ASSERT_TRUE(Files::WriteAtomically(folder / "prefs.json", std::string_view("old")));
    // The second write has an existing target, so this covers replacing a file as well as creating
    // one.
    ASSERT_TRUE(Files::WriteAtomically(folder / "prefs.json", std::string_view("new")));
    EXPECT_EQ(*Files::ReadText(folder / "prefs.json"), "new");
    EXPECT_FALSE(Files::Exists(folder / "prefs.json.tmp"));
}

TEST(FilesTest, CrashBeforeRenameKeepsTheOldContent) {
    TempFolder folder;
    const auto target = folder / "prefs.json";
    ASSERT_TRUE(Files::WriteAtomically(target, std::string_view("old")));
    const std::string_view next = "new";
    // Performs just the first half of an atomic write: the new content is on disk under the
    // temporary's path, but the target has not been replaced.
    Result<std::filesystem::path> temporary = Files::WriteTemporary(
        target, {reinterpret_cast<const std::uint8_t*>(next.data()), next.size()});
    ASSERT_TRUE(temporary);
    EXPECT_EQ(*Files::ReadText(target), "old");  // the process dies here

    // A temporary left by the interrupted write does not block the next one, which ends with that
    // path gone.
    ASSERT_TRUE(Files::WriteAtomically(target, std::string_view("newer")));
    EXPECT_EQ(*Files::ReadText(target), "newer");
    EXPECT_FALSE(Files::Exists(*temporary));
}

// A recents entry or a picked file can name anything; only regular files are opened, so
// nothing allocates a folder's "size" or waits for a pipe's writer.
TEST(FilesTest, OnlyRegularFilesAreRead) {
    TempFolder folder;
    ASSERT_TRUE(Files::Write(folder / "photo.jpg", std::string_view("data")));
    // A folder whose name looks like a picture, so the extension alone cannot decide what gets
    // opened.
    ASSERT_TRUE(Files::CreateFolders(folder / "folder.jpg"));
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test.
    ASSERT_EQ(::mkfifo((folder / "pipe.jpg").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "gone.jpg", folder / "dangling.jpg");
    std::filesystem::create_symlink(folder / "photo.jpg", folder / "link.jpg");
    struct Case {
        std::filesystem::path path;
        const char* reason;  // null when the file reads
    };
    // Links are followed: one to a regular file reads like the file itself, while a dangling one
    // reports the system's own missing-file text. /dev/zero has no end, so an uncapped read of it
    // would not finish.
    const Case cases[] = {
        {folder / "photo.jpg", nullptr},     {folder / "link.jpg", nullptr},
        {folder / "folder.jpg", "a folder"}, {folder / "pipe.jpg", "a pipe"},
        {"/dev/zero", "a device"},           {folder / "dangling.jpg", "No such file"},
    };
    for (const Case& c : cases) {
        // Both overloads must refuse the same paths. The cap of 1000 is well above the 4 bytes of
        // the readable file, so it does not cause a refusal itself.
        for (const bool capped : {false, true}) {
            SCOPED_TRACE(c.path.string() + (capped ? " with a cap" : ""));
            auto bytes = capped ? Files::ReadBytes(c.path, 1000) : Files::ReadBytes(c.path);
            ASSERT_EQ(bytes.Ok(), c.reason == nullptr) << (bytes ? "" : bytes.ErrorMessage());
            if (c.reason) {
                EXPECT_NE(bytes.ErrorMessage().find(c.reason), std::string::npos)
                    << bytes.ErrorMessage();
                EXPECT_NE(bytes.ErrorMessage().find(c.path.filename().string()), std::string::npos);
            } else {
                EXPECT_EQ(bytes->size(), 4u);
            }
        }
    }
}

// A full disk fails the write; what was there stays, and no half-written temporary is left.
TEST(FilesTest, FullDiskFailsTheWriteAndKeepsTheOldContent) {
    TempFolder folder;
    const auto target = folder / "prefs.json";
    ASSERT_TRUE(Files::WriteAtomically(target, std::string_view("old")));
    const std::string big(5000, 'x');
    {
        // The simulation lasts as long as this object, hence the inner block. The 5,000 bytes
        // exceed its 1,000, and the same write succeeds once it is gone.
        Files::SimulatedFullDisk full(1000);
        // Both writes run while the list is built, before the loop body checks either of them.
        for (Status written :
             {Files::WriteAtomically(target, big), Files::Write(folder / "plain", big)}) {
            ASSERT_FALSE(written);
            EXPECT_NE(written.ErrorMessage().find(std::strerror(ENOSPC)), std::string::npos)
                << written.ErrorMessage();
        }
        // This guarantee holds for the atomic write; the plain write went to another path and its
        // leftovers are not checked.
        EXPECT_EQ(*Files::ReadText(target), "old");
        EXPECT_FALSE(Files::Exists(Files::TemporaryFor(target)));
    }
    ASSERT_TRUE(Files::WriteAtomically(target, big));
    EXPECT_EQ(*Files::ReadText(target), big);
}

TEST(FilesTest, RemoveTemporariesTakesOnlyTemporaryFiles) {
    TempFolder folder;
    // The first two names end in .tmp and must go. The others lack the suffix: "tmp" has no dot,
    // and "notes.tmp.txt" has it in the middle.
    for (const char* name : {"1.jpg.tmp", "prefs.json.tmp", "1.jpg", "tmp", "notes.tmp.txt"}) {
        ASSERT_TRUE(Files::Write(folder / name, std::string_view("x")));
    }
    EXPECT_EQ(Files::RemoveTemporaries(folder.Path()), 2);
    for (const char* name : {"1.jpg", "tmp", "notes.tmp.txt"}) {
        EXPECT_TRUE(Files::Exists(folder / name)) << name;
    }
    // A missing folder counts as nothing to remove, so cleanup can run before the folder has been
    // created.
    EXPECT_EQ(Files::RemoveTemporaries(folder / "absent"), 0);
}

TEST(FilesTest, DeleteToleratesMissingFiles) {
    TempFolder folder;
    ASSERT_TRUE(Files::Write(folder / "x", std::string_view("x")));
    EXPECT_TRUE(Files::Delete(folder / "x"));
    EXPECT_FALSE(Files::Exists(folder / "x"));
    // Deleting again succeeds, because the wanted state, no such file, already holds.
    EXPECT_TRUE(Files::Delete(folder / "x"));
}

TEST(FilesTest, CreateFoldersMakesParentsAndRefusesAFileInTheWay) {
    TempFolder folder;
    const auto deep = folder / "tiles" / "images";
    EXPECT_TRUE(Files::CreateFolders(deep));
    // Repeating the call on existing folders is a success, so callers need no check beforehand.
    EXPECT_TRUE(Files::CreateFolders(deep));
    ASSERT_TRUE(Files::Write(deep / "note", std::string_view("x")));
    EXPECT_TRUE(Files::Exists(deep / "note"));
    // An existing path is accepted only if it is a folder; here a regular file has the name.
    EXPECT_FALSE(Files::CreateFolders(deep / "note"));
}

TEST(FilesTest, ListFilesGivesFilesWithModificationTimes) {
    TempFolder folder;
    ASSERT_TRUE(Files::CreateFolders(folder / "sub"));
    ASSERT_TRUE(Files::Write(folder / "old.jpg", std::string_view("1")));
    ASSERT_TRUE(Files::Write(folder / "new.jpg", std::string_view("2")));
    // Two files written back to back may carry the same time, so one is set an hour back to make
    // the order certain.
    const auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(folder / "old.jpg", earlier);

    Result<std::vector<Files::FileEntry>> files = Files::ListFiles(folder.Path());
    ASSERT_TRUE(files);
    ASSERT_EQ(files->size(), 2u);  // the subfolder is not a file
    // Directory listings come in no fixed order, so the test sorts by time, oldest first, before
    // comparing names.
    std::sort(files->begin(), files->end(),
              [](const auto& a, const auto& b) { return a.modified < b.modified; });
    EXPECT_EQ((*files)[0].path.filename(), "old.jpg");
    EXPECT_EQ((*files)[1].path.filename(), "new.jpg");
}

}  // namespace
}  // namespace engine

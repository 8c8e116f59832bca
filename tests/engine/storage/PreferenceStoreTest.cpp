/*
 * Exercises a key-value store kept in one JSON file, mostly by changing it, saving, and opening
 * the same path again so that the values must come from disk. Open also takes a write function,
 * which lets tests count writes or stop one halfway. Other tests put a file in place first and
 * check what opening does with it: unreadable files are moved aside under a new name, while a
 * single unsuitable value is dropped and the rest kept. Captured log lines show that such losses
 * are reported.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
  protected:
    // The switch is shared by the whole process, so the destructor turns output back on for the
    // tests that run afterwards.
    PreferenceStoreTest() { Log::SetStandardErrorEnabled(false); }
    ~PreferenceStoreTest() override { Log::SetStandardErrorEnabled(true); }

    // Finds the files set aside by their name prefix, since the rest of the name varies. The
    // listing is used directly, so call this while the data folder exists.
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> copies;
        const auto files = Files::ListFiles(file_.parent_path());
        for (const auto& entry : *files) {
            if (entry.path.filename().string().starts_with("prefs.json.damaged-")) {
                copies.push_back(entry.path);
            }
        }
        return copies;
    }

    // Must stay above file_, whose initialiser uses it; members are initialised in the order they
    // are declared.
    test::TempFolder folder_;
    // The fixture does not create the data folder, so tests that write a file themselves call
    // CreateFolders first, and the others rely on the store to do it.
    fs::path file_ = folder_ / "data" / "prefs.json";
};

TEST_F(PreferenceStoreTest, ValuesSurviveSaveAndReopen) {
    PreferenceStore store = PreferenceStore::Open(file_);
    store.SetString("SavedImages", "/data/tiles/images/1.jpg,");
    store.SetInt("InstructionsViewed", 1);
    // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit an
    // int, so negating that literal would have a wider type.
    store.SetInt("negative", -2147483647 - 1);
    store.SetString("text", "quote \" comma , unicode é");
    ASSERT_TRUE(store.Save());

    const PreferenceStore reopened = PreferenceStore::Open(file_);
    EXPECT_EQ(reopened.GetString("SavedImages"), "/data/tiles/images/1.jpg,");
    EXPECT_EQ(reopened.GetInt("InstructionsViewed"), 1);
    EXPECT_EQ(reopened.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(reopened.GetString("text"), "quote \" comma , unicode é");
    // Loading values does not count as a change, so a store that was just opened has nothing to
    // save.
    EXPECT_FALSE(reopened.Dirty());
}

TEST_F(PreferenceStoreTest, AbsentKeysAndOtherKindsGiveTheDefault) {
    PreferenceStore store = PreferenceStore::Open(file_);
    store.SetString("name", "x");
    store.SetInt("count", 3);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    // A value of the other kind is not converted: asking for the string "x" as an integer gives
    // the fallback, just as a missing key does.
    EXPECT_EQ(store.GetInt("name", 9), 9);
    EXPECT_EQ(store.GetString("count", "d"), "d");
    store.SetInt("name", 5);  // setting replaces the kind
    EXPECT_EQ(store.GetInt("name"), 5);
    EXPECT_EQ(store.GetString("name", "d"), "d");
}

TEST_F(PreferenceStoreTest, DeletingKeysPersists) {
    PreferenceStore store = PreferenceStore::Open(file_);
    store.SetString("a", "1");
    store.SetString("b", "2");
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(PreferenceStore::Open(file_).HasKey("a"));

    // By now "b" is in the file, so its absence after reopening shows that the deletion was
    // written out.
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    const PreferenceStore emptied = PreferenceStore::Open(file_);
    EXPECT_FALSE(emptied.HasKey("b"));
}

TEST_F(PreferenceStoreTest, SaveWritesOnlyWhenSomethingChanged) {
    int writes = 0;
    // Counts the call and then really writes, so Save sees a success and clears the dirty state.
    auto counting = [&writes](const fs::path& path, std::span<const std::uint8_t> bytes) {
        ++writes;
        return Files::WriteAtomically(path, bytes);
    };
    PreferenceStore store = PreferenceStore::Open(file_, counting);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(writes, 0);
    store.SetInt("k", 1);
    EXPECT_TRUE(store.Dirty());
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(writes, 1);
    // Setting an equal value or deleting an absent key leaves the store clean, so the count rises
    // from 1 to 2 only after k becomes 2.
    store.SetInt("k", 1);      // same value
    store.DeleteKey("other");  // nothing to delete
    EXPECT_FALSE(store.Dirty());
    store.SetInt("k", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(writes, 2);
}

// The write step dies after the temporary file and before the rename.
TEST_F(PreferenceStoreTest, CrashBeforeRenameLeavesTheOldFileAndRetries) {
    PreferenceStore first = PreferenceStore::Open(file_);
    first.SetString("SavedImages", "old,");
    ASSERT_TRUE(first.Save());

    // Leaves the temporary file behind and reports failure without touching the real file, which
    // is the state a process killed at that point would leave.
    auto crashing = [](const fs::path& path, std::span<const std::uint8_t> bytes) -> Status {
        if (Result<fs::path> temporary = Files::WriteTemporary(path, bytes); !temporary) {
            return Error{temporary.ErrorMessage()};
        }
        return Error{"simulated crash before rename"};
    };
    PreferenceStore crashed = PreferenceStore::Open(file_, crashing);
    crashed.SetString("SavedImages", "new,old,");
    EXPECT_FALSE(crashed.Save());
    // A failed save must keep the changes marked as unsaved, or the next Save would skip them.
    EXPECT_TRUE(crashed.Dirty());

    PreferenceStore afterCrash = PreferenceStore::Open(file_);
    EXPECT_EQ(afterCrash.GetString("SavedImages"), "old,");
    EXPECT_FALSE(Files::ListFiles(file_.parent_path())->empty());
    // The leftover temporary must not be mistaken for a damaged preference file.
    EXPECT_TRUE(DamagedCopies().empty());
    afterCrash.SetString("SavedImages", "newer,old,");
    ASSERT_TRUE(afterCrash.Save());
    EXPECT_EQ(PreferenceStore::Open(file_).GetString("SavedImages"), "newer,old,");
}

TEST_F(PreferenceStoreTest, DamagedFilesAreKeptAsideAndTheStoreStartsEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"cut short", "{\"SavedImages\": \"/a.jpg,"},
        {"not an object", "[1, 2]"},
        {"binary", "\x89PNG\r\n"},
    };
    for (const auto& [name, content] : cases) {
        ASSERT_TRUE(Files::CreateFolders(file_.parent_path()));
        ASSERT_TRUE(Files::Write(file_, std::string_view(content)));
        // Created before Open so that the warning logged while opening is captured; a new one for
        // each case keeps the count at one.
        LogCapture log;
        PreferenceStore store = PreferenceStore::Open(file_);
        EXPECT_FALSE(store.HasKey("SavedImages")) << name;
        EXPECT_FALSE(store.HasKey("InstructionsViewed")) << name;
        EXPECT_EQ(log.Count(LogLevel::Warning, "damaged"), 1) << name;

        const std::vector<fs::path> copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u) << name;
        // The content is compared byte for byte because the copy is what remains for recovering
        // the user's data; the original name is free again for the next save.
        EXPECT_EQ(*Files::ReadText(copies[0]), content) << name;
        EXPECT_FALSE(Files::Exists(file_)) << name;
        // Clears the copies, or the next case would find two where it expects one.
        fs::remove_all(file_.parent_path());
    }
}

// One odd value must not cost the recents list and everything else.
TEST_F(PreferenceStoreTest, ValuesOfOtherTypesAreDroppedOneByOne) {
    // 4294967296 is 2 to the power 32, which would become 0 if cut to 32 bits, and -2147483649 is
    // one below the smallest 32-bit integer. Both must be dropped, not altered.
    const std::pair<const char*, const char*> cases[] = {
        {"a fraction", "1.5"},
        {"an integer beyond 32 bits", "4294967296"},
        {"an integer beyond 32 bits", "-2147483649"},
        {"boolean", "true"},
        {"null", "null"},
        {"object", "{\"a\": 1}"},
        {"array", "[\"/a.jpg\"]"},
    };
    for (const auto& [kind, value] : cases) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(Files::CreateFolders(file_.parent_path()));
        // The odd value sits between two good ones, so the test also notices a reader that stops
        // at the first problem. The first case gives {"SavedImages": "a.jpg,", "Odd": 1.5,
        // "InstructionsViewed": 1}.
        const std::string text = std::string("{\"SavedImages\": \"a.jpg,\", \"Odd\": ") + value +
                                 ", \"InstructionsViewed\": 1}";
        ASSERT_TRUE(Files::Write(file_, std::string_view(text)));
        LogCapture log;
        const PreferenceStore store = PreferenceStore::Open(file_);
        EXPECT_EQ(store.GetString("SavedImages"), "a.jpg,");
        EXPECT_EQ(store.GetInt("InstructionsViewed"), 1);
        EXPECT_FALSE(store.HasKey("Odd"));
        EXPECT_EQ(log.Count(LogLevel::Warning, "\"Odd\""), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, kind));
        EXPECT_TRUE(DamagedCopies().empty());
        fs::remove_all(file_.parent_path());
    }
}

TEST_F(PreferenceStoreTest, AFileBeyondTheCapIsKeptAsideUnread) {
    ASSERT_TRUE(Files::CreateFolders(file_.parent_path()));
    // The text is well-formed JSON, so its size is the one reason to refuse it: the value alone
    // fills the cap, and the key and punctuation add 19 bytes.
    const std::string text =
        "{\"SavedImages\": \"" + std::string(PreferenceStore::kMaxFileBytes, 'a') + "\"}";
    ASSERT_TRUE(Files::Write(file_, std::string_view(text)));
    LogCapture log;
    const PreferenceStore store = PreferenceStore::Open(file_);
    EXPECT_FALSE(store.HasKey("SavedImages"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "damaged"), 1);
    ASSERT_EQ(DamagedCopies().size(), 1u);
    // The sizes agree, so the file was set aside whole and not cut at the cap.
    EXPECT_EQ(fs::file_size(DamagedCopies()[0]), text.size());
}

// A data folder or a value with bytes that are not UTF-8 must not make saving throw.
TEST_F(PreferenceStoreTest, BytesThatAreNotUtf8SaveWithoutThrowing) {
    PreferenceStore store = PreferenceStore::Open(file_);
    store.SetString("SavedImages", "/data\xff\xfe/1.jpg,");
    // Here both the key and the value end in the middle of a character, yet the entry is warned
    // about once, which with SavedImages makes the two warnings expected below.
    store.SetString("key\xc3", "cut \xe2\x82");
    store.SetString("fine", "é €");
    LogCapture log;
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Warning, "not UTF-8"), 2);
    const PreferenceStore reopened = PreferenceStore::Open(file_);
    // Each of the two invalid bytes becomes its own U+FFFD, while the valid text around them stays
    // as it was.
    EXPECT_EQ(reopened.GetString("SavedImages"), "/data\uFFFD\uFFFD/1.jpg,");
    EXPECT_EQ(reopened.GetString("fine"), "é €");
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PreferenceStoreTest, AFullDiskFailsTheSaveAndKeepsTheFileBefore) {
    PreferenceStore store = PreferenceStore::Open(file_);
    store.SetString("SavedImages", "1.jpg,");
    ASSERT_TRUE(store.Save());
    store.SetString("SavedImages", std::string(5000, 'x'));
    {
        // The inner scope ends the simulated full disk before the checks that follow.
        Files::SimulatedFullDisk full(100);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_TRUE(store.Dirty());
    // Unlike a crash, a write that fails while the program keeps running must clean up its
    // temporary file.
    EXPECT_FALSE(Files::Exists(Files::TemporaryFor(file_)));
    EXPECT_EQ(PreferenceStore::Open(file_).GetString("SavedImages"), "1.jpg,");
}

TEST_F(PreferenceStoreTest, OpeningRemovesAKilledSavesTemporary) {
    ASSERT_TRUE(Files::CreateFolders(file_.parent_path()));
    ASSERT_TRUE(Files::Write(file_, std::string_view("{\"a\": \"old\"}")));
    // Stands for a save that was killed partway. The finished file wins and the fragment is
    // deleted, never merged or promoted.
    ASSERT_TRUE(Files::Write(Files::TemporaryFor(file_), std::string_view("{\"a\": \"ne")));
    EXPECT_EQ(PreferenceStore::Open(file_).GetString("a"), "old");
    EXPECT_FALSE(Files::Exists(Files::TemporaryFor(file_)));
}

TEST_F(PreferenceStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    ASSERT_TRUE(Files::CreateFolders(file_.parent_path()));
    LogCapture log;
    ASSERT_TRUE(Files::Write(file_, std::string_view("first")));
    // The returned store is not needed; opening is what moves the damaged file aside and frees the
    // name for the second one.
    PreferenceStore::Open(file_);
    ASSERT_TRUE(Files::Write(file_, std::string_view("second")));
    PreferenceStore::Open(file_);
    std::vector<std::string> contents;
    const auto files = Files::ListFiles(file_.parent_path());
    for (const auto& entry : *files) {
        contents.push_back(*Files::ReadText(entry.path));
    }
    // The listing order is not relied on, so the contents are sorted. Finding exactly these two
    // also shows that nothing is left under the original name.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// A first start is normal, not damage: nothing is logged, and opening alone does not create the
// file.
TEST_F(PreferenceStoreTest, MissingFileIsAnEmptyStoreWithoutWarnings) {
    LogCapture log;
    const PreferenceStore store = PreferenceStore::Open(file_);
    EXPECT_FALSE(store.HasKey("SavedImages"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(Files::Exists(file_));
}

}  // namespace
}  // namespace engine

/*
 * Checks how the shared data folder is derived from a program's path, and that the running program
 * can find its own path.
 */
#include <gtest/gtest.h>

#include "engine/storage/InstalledData.h"

namespace engine {
namespace {

TEST(InstalledDataTest, DataSitsInTheShareFolderBesideBin) {
    struct Case {
        const char* program;
        const char* expected;
    };
    // The program's own folder is swapped for share, whatever it is called, as the app folder in
    // the last case shows.
    const Case cases[] = {
        {"/usr/bin/photoplay", "/usr/share/photoplay"},
        {"/opt/pp/bin/photoplay", "/opt/pp/share/photoplay"},
        {"/home/ann/src/build/release/app/photoplay",
         "/home/ann/src/build/release/share/photoplay"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstalledDataBeside(c.program, "photoplay"), c.expected) << c.program;
    }
}

TEST(InstalledDataTest, RunningProgramIsThisTestFile) {
    const auto program = RunningProgram();
    ASSERT_TRUE(program.is_absolute()) << program;
    // This is the test executable's file name, so renaming that build target means changing it
    // here too.
    EXPECT_EQ(program.filename(), "test_engine_storage");
}

}  // namespace
}  // namespace engine

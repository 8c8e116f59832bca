/*
 * Checks how the pictures folder is chosen from three text answers, and how a command's output is
 * read. The choice is tested on plain strings, so it does not depend on the machine's own folders,
 * while the command tests start real programs.
 */
#include <gtest/gtest.h>

#include "platform/gallery/CommandOutput.h"
#include "platform/gallery/PicturesFolder.h"

namespace platform {
namespace {

TEST(PicturesFolderTest, ChoosesTheFirstUsableAnswer) {
    struct Case {
        const char* xdgUserDir;
        const char* variable;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/home/ana/Fotos\n", "/elsewhere", "/home/ana", "/home/ana/Fotos"},
        // xdg-user-dir answers with the home folder when no pictures folder is set up.
        {"/home/ana\n", "/data/pictures", "/home/ana", "/data/pictures"},
        {"/home/ana/\n", "", "/home/ana", "/home/ana/Pictures"},
        {"", "$HOME/Bilder", "/home/ana", "/home/ana/Bilder"},
        {"relative/answer", "not/absolute", "/home/ana", "/home/ana/Pictures"},
        {"", "", "", "./Pictures"},
    };
    // The command's answer comes first, then the variable, then "Pictures" under home. An answer
    // is passed over when it is empty, relative or the home folder itself, even with a trailing
    // slash.
    for (const Case& c : cases) {
        EXPECT_EQ(ChoosePicturesFolder(c.xdgUserDir, c.variable, c.home),
                  std::filesystem::path(c.expected))
            << "xdg-user-dir said \"" << c.xdgUserDir << "\", variable \"" << c.variable << "\"";
    }
}

TEST(CommandOutputTest, PassesArgumentsWithoutAShell) {
    // A shell would expand $HOME and split the last argument at the semicolon; printf must receive
    // both unchanged.
    auto output = ReadCommandOutput({"printf", "%s|%s", "$HOME", "a b;c"});
    ASSERT_TRUE(output.Ok()) << output.ErrorMessage();
    EXPECT_EQ(*output, "$HOME|a b;c");
}

TEST(CommandOutputTest, FailuresAreErrors) {
    // Three different failures: no program named, a program that exits with an error, and one that
    // does not exist.
    EXPECT_FALSE(ReadCommandOutput({}).Ok());
    EXPECT_FALSE(ReadCommandOutput({"false"}).Ok());
    EXPECT_FALSE(ReadCommandOutput({"photoplay-no-such-program"}).Ok());
}

}  // namespace
}  // namespace platform

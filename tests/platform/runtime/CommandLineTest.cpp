/*
 * Parses argument lists with ParseCommandLine and checks the options or the exact error text.
 * Options that take a value read it from the next argument, and those not given keep their
 * defaults. The usage text is searched for the flags a user has to find there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/CommandLine.h"

namespace platform {
namespace {

// Takes a vector so that the tests can pass a braced list. The views point at string literals,
// which outlive the parsed options.
engine::Result<RuntimeOptions> Parse(std::vector<std::string_view> arguments) {
    return ParseCommandLine(arguments);
}

// Mixes plain switches with options that take a value, so a parser that took one argument too many
// or too few would go wrong on the flags that follow.
TEST(CommandLineTest, ReadsEveryOption) {
    const auto options = Parse({"--headless",
                                "--data-dir",
                                "/d",
                                "--gallery",
                                "/g",
                                "--photo",
                                "p.jpg",
                                "--window",
                                "720x1280",
                                "--mute",
                                "--no-analytics",
                                "--log",
                                "l.txt",
                                "--frames",
                                "120",
                                "--script",
                                "s.txt",
                                "--screenshot",
                                "out.png",
                                "--privacy-url",
                                "https://example.org/p"});
    // Must hold before the options are read, as a failed result has none.
    ASSERT_TRUE(options.Ok()) << options.ErrorMessage();
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->dataDir, std::filesystem::path("/d"));
    EXPECT_EQ(options->gallery, std::filesystem::path("/g"));
    EXPECT_EQ(options->photo, std::filesystem::path("p.jpg"));
    EXPECT_EQ(options->window, (PixelSize{720, 1280}));
    EXPECT_TRUE(options->mute);
    EXPECT_TRUE(options->noAnalytics);
    EXPECT_EQ(options->log, std::filesystem::path("l.txt"));
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->script, std::filesystem::path("s.txt"));
    EXPECT_EQ(options->screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(options->privacyUrl, "https://example.org/p");
    // Neither flag was given, so both must still be false after a full line of other options.
    EXPECT_FALSE(options->help);
    EXPECT_FALSE(options->version);
}

TEST(CommandLineTest, NothingMeansAWindowWithDefaults) {
    const auto options = Parse({});
    ASSERT_TRUE(options.Ok());
    EXPECT_FALSE(options->headless);
    // Empty optionals let the caller tell "not given" from a chosen size or frame count.
    EXPECT_FALSE(options->window.has_value());
    EXPECT_FALSE(options->frames.has_value());
}

// Three refusals: a word that is no option, a flag at the end without its value, and a value that
// does not parse. A frame count of 0 belongs to the last, as does "720", which lacks the height.
TEST(CommandLineTest, RefusesUnknownFlagsAndBadValues) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* error;
    };
    const std::vector<Case> cases{
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--headless", "extra"}, "unknown option 'extra'"},
        {{"--frames"}, "--frames needs N"},
        {{"--frames", "0"}, "--frames: '0' is not a valid N"},
        {{"--frames", "ten"}, "--frames: 'ten' is not a valid N"},
        {{"--window", "720"}, "--window: '720' is not a valid WxH"},
        {{"--script"}, "--script needs FILE"},
    };
    for (const Case& c : cases) {
        const auto options = Parse(c.arguments);
        ASSERT_FALSE(options.Ok()) << c.error;
        EXPECT_EQ(options.ErrorMessage(), c.error);
    }
}

// The value names are part of the searched text, so "--frames N" fails if the usage lists the flag
// without its argument.
TEST(CommandLineTest, UsageNamesEveryFlag) {
    const std::string usage = Usage();
    for (const char* flag : {"--headless", "--data-dir DIR", "--gallery DIR", "--photo FILE",
                             "--window WxH", "--mute", "--no-analytics", "--log FILE", "--frames N",
                             "--script FILE", "--screenshot FILE", "--help", "--version"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace platform

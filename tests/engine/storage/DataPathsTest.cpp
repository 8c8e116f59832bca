/*
 * These tests check where an engine looks for its writable and its installed data. The default
 * folder is computed from two strings passed in, so its cases need no change to the environment;
 * overrides are then set on one engine and shown not to reach another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "engine/storage/DataPaths.h"
#include "engine/storage/InstalledData.h"
#include "tests/support/EngineHarness.h"

namespace engine {
namespace {

TEST(DataPathsTest, PersistentFolderFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A relative XDG value is ignored just like an empty one. With no home either, the path falls
    // back to the current folder.
    const Case cases[] = {
        {"/xdg/data", "/home/ann", "/xdg/data/photoplay"},
        {"", "/home/ann", "/home/ann/.local/share/photoplay"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/photoplay"},
        {"", "", "./.local/share/photoplay"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataPaths::DefaultPersistentDataPath(c.xdg, c.home), c.expected)
            << c.xdg << " | " << c.home;
    }
}

TEST(DataPathsTest, OverridesReplaceTheDefaults) {
    testing_support::EngineHarness harness;
    DataPaths& paths = harness.engine().GetService<DataPaths>();
    const auto installation = paths.InstallationDataPath();
    // A test program sits in the build tree, whose share/photoplay links to the source data.
    EXPECT_EQ(installation, InstalledDataBeside(RunningProgram(), "photoplay"));
    EXPECT_TRUE(std::filesystem::exists(installation / "sprites" / "app_icon.png"));

    paths.SetPersistentDataPath("/tmp/from-flag");
    paths.SetInstallationDataPath("/opt/photoplay/assets");
    // Fetching the service again shows that the override is kept by the engine's own instance.
    EXPECT_EQ(harness.engine().GetService<DataPaths>().PersistentDataPath(), "/tmp/from-flag");
    EXPECT_EQ(harness.engine().GetService<DataPaths>().InstallationDataPath(),
              "/opt/photoplay/assets");
    const auto environment = [](const char* name) {
        // getenv returns null for an unset variable, and a string_view must not be built from
        // null.
        const char* value = std::getenv(name);
        return std::string_view(value ? value : "");
    };
    testing_support::EngineHarness other;
    EXPECT_EQ(
        other.engine().GetService<DataPaths>().PersistentDataPath(),
        DataPaths::DefaultPersistentDataPath(environment("XDG_DATA_HOME"), environment("HOME")))
        << "another engine keeps its own paths";
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include "engine/storage/DataPaths.h"
#include "engine/storage/InstalledData.h"

namespace engine {
namespace {

TEST(DataPathsTest, PersistentFolderFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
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
    DataPaths& paths = DataPaths::Instance();
    const auto persistent = paths.PersistentDataPath();
    const auto installation = paths.InstallationDataPath();
    // A test program sits in the build tree, whose share/photoplay links to the source data.
    EXPECT_EQ(installation, InstalledDataBeside(RunningProgram(), "photoplay"));
    EXPECT_TRUE(std::filesystem::exists(installation / "sprites" / "app_icon.png"));

    paths.SetPersistentDataPath("/tmp/from-flag");
    paths.SetInstallationDataPath("/opt/photoplay/assets");
    EXPECT_EQ(DataPaths::Instance().PersistentDataPath(), "/tmp/from-flag");
    EXPECT_EQ(DataPaths::Instance().InstallationDataPath(), "/opt/photoplay/assets");
    paths.SetPersistentDataPath(persistent);
    paths.SetInstallationDataPath(installation);
}

}  // namespace
}  // namespace engine

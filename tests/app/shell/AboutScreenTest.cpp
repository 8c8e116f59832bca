#include <gtest/gtest.h>

#include "app/shell/AboutScreen.h"
#include "app/shell/AppConfig.h"
#include "app/shell/AppSettings.h"
#include "engine/storage/Files.h"
#include "tests/app/shell/ShellWorld.h"

namespace {

TEST(PrivacyUrlTest, CommandLineBeatsSettingsFileBeatsDefault) {
    struct Case {
        const char* name;
        const char* override;
        const char* settings;  // null: no file
        std::string expected;
        bool warns;
    };
    const Case cases[] = {
        {"default", "", nullptr, std::string(app::kDefaultPrivacyUrl), false},
        {"file", "", R"({"privacyUrl": "https://a.example/p"})", "https://a.example/p", false},
        {"command line", "https://b.example/", R"({"privacyUrl": "https://a.example/p"})",
         "https://b.example/", false},
        {"file without the key", "", R"({"other": 1})", std::string(app::kDefaultPrivacyUrl),
         false},
        {"damaged file", "", "{not json", std::string(app::kDefaultPrivacyUrl), true},
        {"not a string", "", R"({"privacyUrl": 3})", std::string(app::kDefaultPrivacyUrl), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::test::TempFolder folder;
        engine::LogCapture log;
        app::AppConfig config;
        config.dataFolder = folder.Path();
        config.privacyUrl = c.override;
        if (c.settings) {
            ASSERT_TRUE(engine::Files::Write(config.SettingsFile(), std::string_view(c.settings)));
        }
        EXPECT_EQ(app::ResolvePrivacyUrl(config), c.expected);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "ettings"), c.warns);
    }
}

TEST(AboutScreenTest, PrivacyLinkOpensTheSettingThroughTheBrowser) {
    app_test::ShellWorld w;
    ASSERT_TRUE(engine::Files::Write(w.data / "settings.json",
                                     std::string_view(R"({"privacyUrl": "https://x.example/"})")));
    std::vector<std::vector<std::string>> launched;
    auto* about = w.harness.CreateObject("m_aboutScreen")->AddComponent<app::AboutScreen>();
    about->browser = platform::Browser([&](const std::vector<std::string>& args) {
        launched.push_back(args);
        return engine::Status::Success();
    });
    EXPECT_TRUE(about->CallMethod("OnHyperlinkButtonEventHandler"));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].back(), "https://x.example/");
}

}  // namespace

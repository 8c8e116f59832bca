/*
 * Checks which address the privacy link opens and what happens between the tap and the browser.
 * The first test resolves the address from command line, settings file and default. The others
 * give the about screen a browser made from a function that records launches, so no real one
 * starts. In LinkWorld a grown-up gate stands between: the link opens the gate, a finished hold
 * launches the browser, and a failure, at once or later, has to appear as a message on the panel.
 */
#include <gtest/gtest.h>

#include "app/shell/AboutScreen.h"
#include "app/shell/AppConfig.h"
#include "app/shell/AppSettings.h"
#include "engine/core/Transform.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "tests/app/shell/GateWorld.h"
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
    // An empty override counts as none given. A missing file or a missing key falls back to the
    // default quietly, while text that is not JSON or a value that is not a string falls back with
    // a warning.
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
        // A new folder and log capture for each case, so no settings file or warning carries over
        // to the next. The capture has to exist before the address is resolved.
        engine::test::TempFolder folder;
        engine::LogCapture log;
        app::AppConfig config;
        config.dataFolder = folder.Path();
        config.privacyUrl = c.override;
        if (c.settings) {
            ASSERT_TRUE(engine::Files::Write(config.SettingsFile(), std::string_view(c.settings)));
        }
        EXPECT_EQ(app::ResolvePrivacyUrl(config), c.expected);
        // Without its first letter the word matches whether the message writes it with a capital
        // or not.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "ettings"), c.warns);
    }
}

TEST(AboutScreenTest, PrivacyLinkOpensTheSettingThroughTheBrowser) {
    app_test::ShellWorld w;
    ASSERT_TRUE(engine::Files::Write(w.data / "settings.json",
                                     std::string_view(R"({"privacyUrl": "https://x.example/"})")));
    std::vector<std::vector<std::string>> launched;
    auto* about = w.harness.CreateObject("m_aboutScreen")->AddComponent<app::AboutScreen>();
    about->browser =
        platform::Browser([&](const std::vector<std::string>& args, platform::FailedExit) {
            launched.push_back(args);
            return engine::Status::Success();
        });
    EXPECT_TRUE(about->CallMethod("OnHyperlinkButtonEventHandler"));
    // No gate is added in this test, so the launch is expected within the call itself.
    ASSERT_EQ(launched.size(), 1u);
    // The address is the last argument; whatever comes before it is left unchecked.
    EXPECT_EQ(launched[0].back(), "https://x.example/");
}

// The about panel with its message line, and a gate in front of the link.
struct LinkWorld {
    LinkWorld() {
        gate = &app_test::AddGate(w.harness);
        engine::GameObject* panel = w.harness.CreateObject("m_aboutScreen");
        // The panel stays inactive while its message line and browser are set, so the about screen
        // first becomes active with all its parts in place.
        panel->SetActive(false);
        message = engine::GameObject::Create("m_linkMessage", &panel->transform())
                      ->AddComponent<engine::Text>();
        about = panel->AddComponent<app::AboutScreen>();
        about->m_linkMessage = message;
        // The function captures this, so a LinkWorld has to stay where it was built and must not
        // be copied or moved.
        about->browser = platform::Browser(
            [this](const std::vector<std::string>&, platform::FailedExit onFailedExit) {
                ++launches;
                // Kept so that a test can report a failed exit after the launch itself has
                // succeeded.
                failedExit = std::move(onFailedExit);
                return launchAnswer;
            });
        panel->SetActive(true);
        w.harness.Step();
    }
    // The gate passes on a hold and not on a tap, so simulated time has to run between start and
    // end.
    void PassGate() {
        gate->OnHoldStarted();
        w.harness.RunFor(3.1);
        gate->OnHoldEnded();
    }
    bool MessageShown() {
        // The flag is the message's own and does not depend on the panel being active. The exact
        // text is compared too, so a visible line with other words does not count.
        return message->gameObject().activeSelf() &&
               message->text == "No web browser could open the page";
    }

    // The pointers below lead into this world. As the first member it is built first and destroyed
    // last.
    app_test::ShellWorld w;
    app::GrownUpGate* gate = nullptr;
    app::AboutScreen* about = nullptr;
    engine::Text* message = nullptr;
    int launches = 0;
    engine::Status launchAnswer = engine::Status::Success();
    platform::FailedExit failedExit;
};

TEST(AboutScreenTest, PrivacyLinkWaitsForTheGrownUpGate) {
    LinkWorld world;
    world.about->OnHyperlinkButtonEventHandler();
    EXPECT_TRUE(world.gate->IsOpen());
    EXPECT_EQ(world.launches, 0);
    // Leaving the gate by its back button must drop the request. The second round shows that the
    // link can be asked for again afterwards and then launches once, not twice.
    world.gate->m_backButton->onClick.Invoke();
    EXPECT_EQ(world.launches, 0);

    world.about->OnHyperlinkButtonEventHandler();
    world.PassGate();
    EXPECT_EQ(world.launches, 1);
    EXPECT_FALSE(world.MessageShown());
}

TEST(AboutScreenTest, APageNoBrowserCouldOpenIsToldOnThePanel) {
    struct Case {
        const char* name;
        engine::Status launch;
        bool failsLater;
    };
    // The two ways to fail: the launcher cannot start, which the returned status tells at once, or
    // it starts and exits with an error later, which only the kept callback tells.
    const Case cases[] = {
        {"no launcher", engine::Error{"cannot start xdg-open: No such file or directory"}, false},
        {"no browser behind the launcher", engine::Status::Success(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkWorld world;
        world.launchAnswer = c.launch;
        world.about->OnHyperlinkButtonEventHandler();
        world.PassGate();
        ASSERT_EQ(world.launches, 1);
        if (c.failsLater) {
            // The launch looked successful, so nothing may be shown until the failed exit is
            // reported.
            EXPECT_FALSE(world.MessageShown());
            world.failedExit("xdg-open exited with status 3");
            world.w.harness.Step();
        }
        EXPECT_TRUE(world.MessageShown());
        // Opened again, the panel starts without the message.
        world.about->gameObject().SetActive(false);
        world.about->gameObject().SetActive(true);
        EXPECT_FALSE(world.MessageShown());
    }
}

}  // namespace

/*
 * Checks how Browser vets a web address and hands it to a launcher, without opening a real
 * browser. The fixture builds a Browser around a recording launcher that keeps the argument list
 * and failure callback of a launch and answers with a chosen Status. The tests then read those
 * records, the returned Status and the captured log. The SpawnProcess tests leave the fixture out
 * and start small command-line programs for real.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/browser/Browser.h"
#include "platform/browser/WebAddress.h"

namespace platform {
namespace {

using Arguments = std::vector<std::string>;

class BrowserTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetStandardErrorEnabled(false); }
    void TearDown() override { engine::Log::SetStandardErrorEnabled(true); }

    // The launcher captures this, so a Browser made here must not outlive the fixture. A launch is
    // recorded even when the answer is an error.
    Browser RecordingBrowser(engine::Status answer = engine::Status::Success()) {
        return Browser([this, answer](const Arguments& arguments, FailedExit onFailedExit) {
            launches_.push_back(arguments);
            // Kept so that a test can report a failed exit at a moment of its own choosing.
            failedExits_.push_back(std::move(onFailedExit));
            return answer;
        });
    }

    std::vector<Arguments> launches_;
    std::vector<FailedExit> failedExits_;
    engine::LogCapture log_;
};

TEST_F(BrowserTest, WebAddressIsHandedToXdgOpenAsOneArgument) {
    const Browser browser = RecordingBrowser();
    // The last address has an upper-case scheme and shell characters; it must arrive unchanged as
    // a single argument.
    for (const char* url : {"https://example.org/privacy", "http://example.org/a?b=c&d=e#f",
                            "HTTPS://example.org/x;$(reboot)"}) {
        ASSERT_TRUE(browser.OpenUrl(url)) << url;
        ASSERT_FALSE(launches_.empty());
        EXPECT_EQ(launches_.back(), (Arguments{"xdg-open", url}));
    }
    EXPECT_EQ(launches_.size(), 3u);
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "Browser"));
}

TEST_F(BrowserTest, AnythingButAWebAddressIsRefusedAndLogged) {
    const Browser browser = RecordingBrowser();
    // A string_view carries its length, which the last entry needs: 20 characters of a good
    // address, a NUL and an x make 22. As a plain C string it would end at the NUL and look valid.
    const std::string_view refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "http://a b",
        "",
        "example.org",
        "ftp://example.org",
        "https://",
        "https:///path",
        "http://example.org/\nsecond",
        "http://example.org/\x7f",
        "http://ex\xc3\xa4mple.org",
        " https://example.org",
        "-https://example.org",
        std::string_view("https://example.org/\0x", 22),
    };
    for (const std::string_view url : refused) {
        log_.Clear();
        EXPECT_FALSE(browser.OpenUrl(url)) << url;
        EXPECT_EQ(log_.Count(engine::LogLevel::Error, "Browser: refusing"), 1) << url;
    }
    EXPECT_TRUE(launches_.empty());
}

TEST_F(BrowserTest, LongAddressIsRefused) {
    const Browser browser = RecordingBrowser();
    const std::string base = "https://example.org/";
    // The base has 20 characters, so 2028 more make exactly 2048, the longest accepted address;
    // one more is refused without a launch.
    EXPECT_TRUE(browser.OpenUrl(base + std::string(2048 - base.size(), 'a')));
    EXPECT_FALSE(browser.OpenUrl(base + std::string(2049 - base.size(), 'a')));
    EXPECT_EQ(launches_.size(), 1u);
}

TEST_F(BrowserTest, LaunchFailureIsLoggedAndReturned) {
    const Browser browser = RecordingBrowser(engine::Error{"no xdg-open"});
    const engine::Status opened = browser.OpenUrl("https://example.org/privacy");
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.ErrorMessage(), "no xdg-open");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "no xdg-open"));
}

// xdg-open starts, finds no browser and exits non-zero: the browser tells once per failure.
TEST_F(BrowserTest, ALauncherThatFailsAfterStartingShowsAsALaterFailure) {
    Browser browser = RecordingBrowser();
    EXPECT_FALSE(browser.TakeLaterFailure());
    ASSERT_TRUE(browser.OpenUrl("https://example.org/privacy"));
    ASSERT_TRUE(browser.OpenUrl("https://example.org/privacy"));
    ASSERT_EQ(failedExits_.size(), 2u);
    ASSERT_TRUE(failedExits_[0] && failedExits_[1]);
    EXPECT_FALSE(browser.TakeLaterFailure()) << "nothing has failed yet";
    // The later launch fails first, so the order of exits does not matter. Taking the failure uses
    // it up until the other callback runs.
    failedExits_[1]("xdg-open exited with status 3");
    EXPECT_TRUE(browser.TakeLaterFailure());
    EXPECT_FALSE(browser.TakeLaterFailure());
    failedExits_[0]("xdg-open exited with status 3");
    EXPECT_TRUE(browser.TakeLaterFailure());
}

// The real launcher, with harmless programs in place of a browser.
TEST(SpawnProcess, AProgramThatExitsNonZeroIsReported) {
    std::promise<std::string> reported;
    ASSERT_TRUE(SpawnProcess(
        {"false"}, [&reported](const std::string& reason) { reported.set_value(reason); }));
    // Waits until the callback has set the value, so a report that never comes would hang the test
    // instead of failing it.
    EXPECT_EQ(reported.get_future().get(), "false exited with status 1");
}

TEST(SpawnProcess, StartsProgramsFromThePathAndReportsMissingOnes) {
    // Success means that the program was started; the odd argument is for the program, not for a
    // shell.
    EXPECT_TRUE(SpawnProcess({"true", "ignored; rm -rf /"}));
    const engine::Status missing = SpawnProcess({"photoplay-no-such-program"});
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.ErrorMessage().find("photoplay-no-such-program"), std::string::npos);
    EXPECT_FALSE(SpawnProcess({}));
}

}  // namespace
}  // namespace platform

/*
 * Runs AnalyticsClient against a temporary folder and checks what its dependency check reports and
 * which events reach the file. The check's result comes back through a main-thread queue, so a
 * test starts it, waits for the post and drains the queue itself. For events, a test enables
 * collection, logs, then flushes or destroys the client before reading the lines back as JSON.
 * Most tests use a fixed run id and clock, which makes exact comparison possible.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/AnalyticsEventLine.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class AnalyticsClientTest : public ::testing::Test {
  protected:
    // Several tests provoke warnings and errors on purpose. The setting is global, so TearDown has
    // to turn it back on.
    void SetUp() override { engine::Log::SetStandardErrorEnabled(false); }
    void TearDown() override {
        // Tests in one process share this path, so lines left behind would be counted by the next
        // test. A missing folder is not an error here.
        std::filesystem::remove_all(folder_);
        engine::Log::SetStandardErrorEnabled(true);
    }

    AnalyticsOptions Options(AnalyticsSwitch analytics = AnalyticsSwitch::On) const {
        return {folder_, analytics, "run-1", [] { return FixedTime(); }};
    }

    static std::chrono::system_clock::time_point FixedTime() {
        // 2024-05-01T09:30:05.250Z
        return std::chrono::system_clock::time_point(1714555805s + 250ms);
    }

    // A missing file gives an empty list, since the first getline fails. A line that is not valid
    // JSON makes parse throw, which fails the test.
    std::vector<nlohmann::json> ReadEvents() const {
        std::vector<nlohmann::json> events;
        std::ifstream file(folder_ / "analytics" / "events.jsonl");
        for (std::string line; std::getline(file, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }

    // Waits (with a generous bound) for the worker to post; draining is left to the test.
    void WaitForPost() {
        // Looks once per millisecond, up to 5000 times, so the wait is bounded at some five
        // seconds or more but normally ends with the post.
        for (int i = 0; i < 5000 && queue_.Empty(); ++i)
            std::this_thread::sleep_for(1ms);
        ASSERT_FALSE(queue_.Empty()) << "the dependency check never posted its continuation";
    }

    // The assertion in WaitForPost leaves only that function. After a timeout this one goes on and
    // returns an empty status, which is why callers assert has_value() before reading it.
    std::optional<DependencyStatus> CheckDependencies(AnalyticsClient& client) {
        std::optional<DependencyStatus> status;
        client.CheckDependenciesAsync([&](DependencyStatus result) { status = result; });
        WaitForPost();
        // Drained here while status is still alive, as the continuation writes to it by reference.
        queue_.Drain();
        return status;
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("photoplay_analytics_" + std::to_string(::getpid()));
    // Belongs to the fixture, so it outlives the clients, which are locals of the tests and hold
    // on to it for posting.
    engine::MainThreadQueue queue_;
};

TEST_F(AnalyticsClientTest, ContinuationRunsOnlyWhenTheQueueIsDrained) {
    AnalyticsClient client(Options(), queue_);
    std::optional<DependencyStatus> status;
    const auto caller = std::this_thread::get_id();
    std::thread::id ranOn;
    client.CheckDependenciesAsync([&](DependencyStatus result) {
        status = result;
        ranOn = std::this_thread::get_id();
    });
    WaitForPost();
    // The continuation is already queued at this point, yet it must not have run: only Drain may
    // run it, and Drain returns how many it ran.
    EXPECT_FALSE(status.has_value());
    EXPECT_EQ(queue_.Drain(), 1);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, DependencyStatus::Available);
    // The number is checked besides the name, so reordering the enum would fail here.
    EXPECT_EQ(static_cast<int>(*status), 0);
    EXPECT_EQ(ranOn, caller);
}

struct UnavailableCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique.
    const char* label;
    AnalyticsSwitch analytics;
    bool blockFolder;  // a plain file where the analytics folder should be
};

class AnalyticsUnavailableTest : public AnalyticsClientTest,
                                 public ::testing::WithParamInterface<UnavailableCase> {};

TEST_P(AnalyticsUnavailableTest, ReportsSevenAndRecordsNothing) {
    // A plain file in that place keeps the client from creating its folder, although analytics is
    // switched on.
    if (GetParam().blockFolder) {
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "analytics") << "not a folder";
    }
    AnalyticsClient client(Options(GetParam().analytics), queue_);
    const auto status = CheckDependencies(client);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(static_cast<int>(*status), 7);
    EXPECT_EQ(*status, DependencyStatus::UnavailableOther);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "analytics" / "events.jsonl"));
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, AnalyticsUnavailableTest,
    ::testing::Values(UnavailableCase{"switched_off", AnalyticsSwitch::Off, false},
                      UnavailableCase{"folder_blocked", AnalyticsSwitch::On, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnalyticsClientTest, EnabledEventsAreWrittenOnePerLine) {
    {
        AnalyticsClient client(Options(), queue_);
        client.EnableCollection(true);
        client.LogEvent("progress", "start", "");
        client.LogEvent("activity_talk", "start", "");
        // The quote and the newline must be escaped in the file; a raw newline would split this
        // event over two lines and break both the parsing and the count of 3.
        client.LogEvent("activity_talk", "end", "quote \" and \n newline");
    }  // destruction flushes
    const auto events = ReadEvents();
    // Must stop the test on a mismatch, because the loop below indexes expected, which has three
    // entries, by the number of events read.
    ASSERT_EQ(events.size(), 3u);
    const struct {
        const char* event;
        const char* parameter;
        const char* value;
    } expected[] = {{"progress", "start", ""},
                    {"activity_talk", "start", ""},
                    {"activity_talk", "end", "quote \" and \n newline"}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].at("event"), expected[i].event);
        EXPECT_EQ(events[i].at("parameter"), expected[i].parameter);
        EXPECT_EQ(events[i].at("value"), expected[i].value);
        EXPECT_EQ(events[i].at("time"), "2024-05-01T09:30:05.250Z");
        EXPECT_EQ(events[i].at("run"), "run-1");
    }
}

TEST_F(AnalyticsClientTest, DisabledCollectionDropsEvents) {
    AnalyticsClient client(Options(), queue_);
    client.LogEvent("progress", "start", "");  // before enabling
    client.EnableCollection(true);
    client.LogEvent("activity_draw", "start", "");
    client.EnableCollection(false);
    client.LogEvent("activity_draw", "end", "");
    // The client is still alive when the file is read, so the events have to be flushed first. Of
    // the three calls, only the one made while collection was on may be found.
    client.Flush();
    const auto events = ReadEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("event"), "activity_draw");
    EXPECT_EQ(events[0].at("parameter"), "start");
}

TEST_F(AnalyticsClientTest, SwitchedOffClientRefusesToCollect) {
    // Created before the client so that it catches the warning; it works although standard error
    // output is off.
    engine::LogCapture log;
    AnalyticsClient client(Options(AnalyticsSwitch::Off), queue_);
    client.EnableCollection(true);
    EXPECT_FALSE(client.CollectionEnabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "switched off"));
    client.LogEvent("progress", "start", "");
    client.Flush();
    // Not even the folder may appear, which is stricter than having no events file.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "analytics"));
}

TEST_F(AnalyticsClientTest, WriteFailureIsLoggedOnceAndDoesNotStopTheCaller) {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "analytics") << "not a folder";
    engine::LogCapture log;
    AnalyticsClient client(Options(), queue_);
    client.EnableCollection(true);
    client.LogEvent("progress", "start", "");
    client.LogEvent("activity_talk", "start", "");
    client.Flush();
    // Two events are logged to a blocked path, but the error must appear once, not once per event.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Analytics: cannot write"), 1);
}

TEST_F(AnalyticsClientTest, AppendsAcrossRunsWithTheirOwnRunIds) {
    for (int run = 0; run < 2; ++run) {
        AnalyticsClient client({folder_, AnalyticsSwitch::On, "", nullptr}, queue_);
        client.EnableCollection(true);
        client.LogEvent("progress", "start", "");
        client.LogEvent("activity_play", "start", "");
    }
    const auto events = ReadEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].at("run"), events[1].at("run"));
    EXPECT_EQ(events[2].at("run"), events[3].at("run"));
    EXPECT_NE(events[0].at("run"), events[2].at("run"));
    EXPECT_EQ(events[0].at("run").get<std::string>().size(), 32u);
}

TEST(AnalyticsEventLine, UtcTimeFormat) {
    using std::chrono::system_clock;
    // The cases are the epoch itself, a leap day in a century year with 999 ms that must not round
    // up to the next second, and the last second of a year with 1 ms, which must be padded to
    // .001.
    const struct {
        system_clock::time_point time;
        const char* text;
    } cases[] = {
        {system_clock::time_point{}, "1970-01-01T00:00:00.000Z"},
        {system_clock::time_point(951782400s + 999ms), "2000-02-29T00:00:00.999Z"},
        {system_clock::time_point(1735689599s + 1ms), "2024-12-31T23:59:59.001Z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatUtcTime(c.time), c.text);
}

}  // namespace
}  // namespace platform

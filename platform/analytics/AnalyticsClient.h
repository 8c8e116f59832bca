#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/WorkerQueue.h"

namespace platform {

class EventLogWriter;

// Result of the dependency check, numbered as the app's callers expect.
enum class DependencyStatus : std::int32_t {
    Available = 0,
    UnavailableOther = 7,  // switched off, or the event log cannot be written
};

enum class AnalyticsSwitch { On, Off };

struct AnalyticsOptions {
    std::filesystem::path dataFolder;  // events go to <dataFolder>/analytics/events.jsonl
    AnalyticsSwitch analytics = AnalyticsSwitch::On;               // Off for --no-analytics
    std::string runId;                                             // generated when empty
    std::function<std::chrono::system_clock::time_point()> clock;  // system clock when empty
};

// The app's analytics client: a local, append-only event log. Collection starts disabled.
// Events logged while it is disabled (before EnableCollection(true), after
// EnableCollection(false), or at any time when the client is switched off) are accepted and
// dropped: nothing is recorded, not even in memory, so a run with --no-analytics leaves no
// trace. Main thread only, except where noted; nothing here waits for the disk.
class AnalyticsClient {
  public:
    AnalyticsClient(AnalyticsOptions options, engine::MainThreadQueue& mainThread);
    // Waits for a running dependency check and writes every event logged so far.
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    // Checks on a worker queue that events can be recorded, then posts continuation with the
    // status to the main-thread queue: it runs when that queue is next drained, never inside
    // this call. The queue must outlive the client.
    void CheckDependenciesAsync(std::function<void(DependencyStatus)> continuation);

    // Ignored, with a warning, when the client is switched off.
    void EnableCollection(bool enabled);
    bool CollectionEnabled() const { return collecting_; }

    // Records one event with one string parameter, if collection is enabled.
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);

    const std::string& RunId() const { return runId_; }
    const std::filesystem::path& EventLogPath() const { return eventLogPath_; }
    // Blocks until every event logged so far is on disk (tests).
    void Flush();

  private:
    AnalyticsSwitch switch_;
    std::string runId_;
    std::function<std::chrono::system_clock::time_point()> clock_;
    std::filesystem::path eventLogPath_;
    engine::MainThreadQueue& mainThread_;
    bool collecting_ = false;
    std::unique_ptr<EventLogWriter> writer_;       // created when collection is first enabled
    std::unique_ptr<engine::WorkerQueue> checks_;  // created by the first check
};

}  // namespace platform

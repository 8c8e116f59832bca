/*
 * Gates events on one flag and hands the accepted ones, already formatted as JSON, to a background
 * writer. The switch given at construction decides whether collection can be turned on. The writer
 * is made the first time it is and stays in place when collection is turned off again. The
 * dependency check has a worker of its own and sends its answer back through the main-thread
 * queue.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsEventLine.h"
#include "platform/analytics/EventLogWriter.h"

namespace platform {
namespace {

std::string NewRunId() {
    std::random_device device;
    std::string id;
    // Four 32-bit draws, zero-padded to eight digits each, give 32 characters; a draw of 255 adds
    // "000000ff".
    for (int part = 0; part < 4; ++part) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(device()));
        id += hex;
    }
    return id;
}

DependencyStatus CheckEventLog(AnalyticsSwitch analytics, const std::filesystem::path& path) {
    if (analytics == AnalyticsSwitch::Off)
        return DependencyStatus::UnavailableOther;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Append mode creates a missing file without touching events already there. A folder that
    // could not be made shows up here as a failed open.
    std::ofstream probe(path, std::ios::app);
    if (!probe) {
        engine::Log::Warning("Analytics: cannot open " + path.string());
        return DependencyStatus::UnavailableOther;
    }
    return DependencyStatus::Available;
}

}  // namespace

AnalyticsClient::AnalyticsClient(AnalyticsOptions options, engine::MainThreadQueue& mainThread)
    : switch_(options.analytics),
      runId_(options.runId.empty() ? NewRunId() : std::move(options.runId)),
      clock_(options.clock ? std::move(options.clock)
                           : [] { return std::chrono::system_clock::now(); }),
      eventLogPath_(options.dataFolder / "analytics" / "events.jsonl"),
      mainThread_(mainThread) {}

AnalyticsClient::~AnalyticsClient() {
    checks_.reset();  // runs the checks asked for
    writer_.reset();  // writes what is queued
}

void AnalyticsClient::CheckDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    if (!checks_)
        checks_ = std::make_unique<engine::WorkerQueue>();
    // Held by the job until it has posted the continuation.
    auto expectation = std::make_shared<engine::MainThreadQueue::Expectation>(mainThread_.Expect());
    // The job takes copies of the switch and path, so it reads no client state from the worker.
    checks_->Post([analytics = switch_, path = eventLogPath_, &queue = mainThread_, expectation,
                   continuation = std::move(continuation)] {
        const DependencyStatus status = CheckEventLog(analytics, path);
        queue.Post([continuation, status] {
            if (continuation)
                continuation(status);
        });
    });
}

void AnalyticsClient::EnableCollection(bool enabled) {
    if (enabled && switch_ == AnalyticsSwitch::Off) {
        engine::Log::Warning("Analytics is switched off; collection stays disabled");
        return;
    }
    collecting_ = enabled;
    if (collecting_ && !writer_)
        writer_ = std::make_unique<EventLogWriter>(eventLogPath_);
}

void AnalyticsClient::LogEvent(std::string_view name, std::string_view parameterName,
                               std::string_view value) {
    // Past this check writer_ is set, because EnableCollection creates it whenever it turns the
    // flag on.
    if (!collecting_)
        return;
    // The views and the clock are read before this call returns, so the caller's strings need not
    // outlive it.
    writer_->Append(AnalyticsEventLine{name, parameterName, value, clock_(), runId_}.ToJson());
}

void AnalyticsClient::Flush() {
    if (writer_)
        writer_->Flush();
}

}  // namespace platform

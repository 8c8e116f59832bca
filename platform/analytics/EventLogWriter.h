#pragma once

#include <filesystem>
#include <string>

#include "engine/core/WorkerQueue.h"

namespace platform {

// Appends lines to a file on a background thread, so the caller never waits for the disk.
// The file and its folder are created with the first line. Destruction writes every line
// queued so far before it returns.
class EventLogWriter {
  public:
    explicit EventLogWriter(std::filesystem::path path);
    EventLogWriter(const EventLogWriter&) = delete;
    EventLogWriter& operator=(const EventLogWriter&) = delete;

    // Queues one line; the newline is added. Thread-safe.
    void Append(std::string line);
    // Blocks until every line queued so far is written (tests and shutdown paths).
    void Flush() { worker_.WaitUntilIdle(); }

    const std::filesystem::path& Path() const { return path_; }

  private:
    // On the worker only.
    void Write(const std::string& line);

    std::filesystem::path path_;
    bool failed_ = false;         // touched by the worker only
    engine::WorkerQueue worker_;  // last: stops before the state its jobs use
};

}  // namespace platform

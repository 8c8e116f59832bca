#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// Appends lines to a file on a background thread, so the caller never waits for the disk.
// The file and its folder are created with the first line. Destruction writes every line
// queued so far before it returns.
class EventLogWriter {
  public:
    explicit EventLogWriter(std::filesystem::path path);
    ~EventLogWriter();
    EventLogWriter(const EventLogWriter&) = delete;
    EventLogWriter& operator=(const EventLogWriter&) = delete;

    // Queues one line; the newline is added. Thread-safe.
    void Append(std::string line);
    // Blocks until every line queued so far is written (tests and shutdown paths).
    void Flush();

    const std::filesystem::path& Path() const { return path_; }

  private:
    void Run(std::stop_token stop);
    bool WriteLine(const std::string& line);

    std::filesystem::path path_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<std::string> pending_;
    bool writing_ = false;
    bool failed_ = false;
    std::jthread thread_;  // last: it starts after, and stops before, the state it uses
};

}  // namespace platform

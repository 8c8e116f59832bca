#include "platform/analytics/EventLogWriter.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

EventLogWriter::EventLogWriter(std::filesystem::path path)
    : path_(std::move(path)), thread_([this](std::stop_token stop) { Run(stop); }) {}

EventLogWriter::~EventLogWriter() {
    thread_.request_stop();
    thread_.join();
}

void EventLogWriter::Append(std::string line) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(line));
    }
    wake_.notify_one();
}

void EventLogWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

void EventLogWriter::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, stop, [this] { return !pending_.empty(); });
        if (pending_.empty())
            break;  // stop requested and nothing left to write
        std::string line = std::move(pending_.front());
        pending_.pop_front();
        writing_ = true;
        lock.unlock();
        const bool written = WriteLine(line);
        lock.lock();
        writing_ = false;
        if (!written && !failed_) {
            failed_ = true;
            engine::Log::Error("Analytics: cannot write " + path_.string());
        }
        idle_.notify_all();
    }
    idle_.notify_all();
}

bool EventLogWriter::WriteLine(const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    // Opening for each line keeps the file closed between events; a few lines a minute
    // make the cost irrelevant and a crash can lose at most the line being written.
    std::ofstream file(path_, std::ios::app);
    file << line << '\n';
    file.flush();
    return static_cast<bool>(file);
}

}  // namespace platform

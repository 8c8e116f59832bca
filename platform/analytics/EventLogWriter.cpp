#include "platform/analytics/EventLogWriter.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

EventLogWriter::EventLogWriter(std::filesystem::path path) : path_(std::move(path)) {}

void EventLogWriter::Append(std::string line) {
    worker_.Post([this, line = std::move(line)] { Write(line); });
}

void EventLogWriter::Write(const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    // Opening for each line keeps the file closed between events; a few lines a minute
    // make the cost irrelevant and a crash can lose at most the line being written.
    std::ofstream file(path_, std::ios::app);
    file << line << '\n';
    file.flush();
    if (!file && !failed_) {
        failed_ = true;
        engine::Log::Error("Analytics: cannot write " + path_.string());
    }
}

}  // namespace platform

/*
 * Collects log lines through a sink and searches them, under one mutex.
 */
#include "platform/headless/LogHistory.h"

#include <algorithm>

namespace platform {

LogHistory::LogHistory()
    : sink_(engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
          std::lock_guard lock(mutex_);
          lines_.emplace_back(line);
      })) {}

LogHistory::~LogHistory() {
    // Runs before the members are destroyed, as the sink writes to them.
    engine::Log::RemoveSink(sink_);
}

bool LogHistory::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

}  // namespace platform

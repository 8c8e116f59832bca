#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

// Every log line written while it is alive, from any thread, for a script's expect-log.
class LogHistory {
  public:
    LogHistory();
    ~LogHistory();
    LogHistory(const LogHistory&) = delete;
    LogHistory& operator=(const LogHistory&) = delete;

    bool Contains(std::string_view text) const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::Log::SinkId sink_;
};

}  // namespace platform

#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Result.h"

namespace platform {

// Copies every log line, as "[level] text", into a file while it is alive (--log FILE).
class LogFile {
  public:
    static engine::Result<std::unique_ptr<LogFile>> Open(const std::filesystem::path& path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

  private:
    explicit LogFile(std::ofstream out);

    std::mutex mutex_;
    std::ofstream out_;
    engine::Log::SinkId sink_ = 0;
};

}  // namespace platform

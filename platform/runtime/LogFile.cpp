/*
 * Registers a log sink that writes and flushes each line under a mutex, from construction until
 * the destructor removes it.
 */
#include "platform/runtime/LogFile.h"

namespace platform {

engine::Result<std::unique_ptr<LogFile>> LogFile::Open(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::trunc);
    if (!out)
        return engine::Error{"log: cannot write " + path.string()};
    return std::unique_ptr<LogFile>(new LogFile(std::move(out)));
}

LogFile::LogFile(std::ofstream out) : out_(std::move(out)) {
    // The sink captures this, so the object must keep its address; Open hands it out by pointer.
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        out_ << '[' << engine::LogLevelName(level) << "] " << text << '\n';
        out_.flush();
    });
}

LogFile::~LogFile() {
    engine::Log::RemoveSink(sink_);
}

}  // namespace platform

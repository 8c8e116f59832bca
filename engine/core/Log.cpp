/*
 * Writes each log line to standard error and to the registered sinks, with one mutex guarding the
 * state they share. LogCapture is built on this: it registers a sink that appends to its own list
 * and removes it on destruction. Sinks run while the mutex is held, so a sink must not call back
 * into Log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::map<Log::SinkId, Log::Sink> sinks;
    Log::SinkId nextId = 1;
    bool standardError = true;
};

// Built on first use, so logging works even from the initialisers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.standardError) {
        const std::string_view name = LogLevelName(level);
        // A string_view need not end in a null character, so the length is passed as the
        // precision.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(message.size()), message.data());
    }
    for (auto& [id, sink] : state.sinks)
        sink(level, message);
}

Log::SinkId Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids only go up, so sinks are called in the order they were added.
    const SinkId id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(SinkId id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

void Log::SetStandardErrorEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.standardError = enabled;
}

// The sink captures this, which is why a capture cannot be copied. lines_ is declared before id_
// and so exists before the first line can arrive.
LogCapture::LogCapture()
    : id_(Log::AddSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    // Takes the log mutex, so a Write in progress on another thread finishes before lines_ is
    // destroyed.
    Log::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view text) const {
    for (const Line& line : lines_) {
        if (line.text.find(text) != std::string::npos)
            return true;
    }
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return Count(level, text) > 0;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int n = 0;
    for (const Line& line : lines_) {
        if (line.level == level && line.text.find(text) != std::string::npos)
            ++n;
    }
    return n;
}

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Text form of a level as it appears on standard error: "info", "warning", "error".
std::string_view LogLevelName(LogLevel level);

// The platform log. Every line goes to the installed sinks and, unless switched off, to
// standard error as "[info] ...", "[warning] ..." or "[error] ...". Thread-safe.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using SinkId = int;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Adds a sink that sees every later line; returns an id for RemoveSink.
    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);
    // Turns the standard error copy on or off (tests capture lines without noise).
    static void SetStandardErrorEnabled(bool enabled);
};

// Collects log lines while alive; tests use it to assert on what was logged.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // True when some line of that level (any level when omitted) contains text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    // How many lines of that level contain text.
    int Count(LogLevel level, std::string_view text) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
    Log::SinkId id_;
};

}  // namespace engine

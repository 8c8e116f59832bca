#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace platform {

// One logged event as it is stored: a single line of JSON with the keys "event",
// "parameter", "value", "time" (UTC, ISO 8601 with milliseconds) and "run".
struct AnalyticsEventLine {
    std::string_view event;
    std::string_view parameter;
    std::string_view value;
    std::chrono::system_clock::time_point time;
    std::string_view runId;

    std::string ToJson() const;
};

// "2024-05-01T09:30:05.250Z".
std::string FormatUtcTime(std::chrono::system_clock::time_point time);

}  // namespace platform

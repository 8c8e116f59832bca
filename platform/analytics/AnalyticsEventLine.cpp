#include "platform/analytics/AnalyticsEventLine.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

namespace platform {

std::string FormatUtcTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto millis = duration_cast<milliseconds>(time - seconds).count();
    const std::time_t whole = system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&whole, &utc);
    char text[96];  // room for any int the compiler can imagine in each field
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

std::string AnalyticsEventLine::ToJson() const {
    const nlohmann::json line{{"event", event},
                              {"parameter", parameter},
                              {"value", value},
                              {"time", FormatUtcTime(time)},
                              {"run", runId}};
    // Replace rather than throw on bytes that are not UTF-8: an event must never end a frame.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform

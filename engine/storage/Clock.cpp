#include "engine/storage/Clock.h"

#include <ctime>

namespace engine {
namespace {

std::int64_t TicksNow() {
    return TicksFromTime(std::chrono::floor<TickDuration>(std::chrono::system_clock::now()));
}

// The local zone's offset from UTC at the given moment, daylight saving included.
std::int64_t UtcOffsetTicks(std::int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace

std::int64_t SystemClock::UtcTicks() const {
    return TicksNow();
}

std::int64_t SystemClock::LocalTicks() const {
    const std::int64_t utc = TicksNow();
    return utc + UtcOffsetTicks(utc);
}

}  // namespace engine

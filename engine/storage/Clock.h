#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace engine {

// Ticks: 100-nanosecond units since 0001-01-01T00:00:00 of the proleptic Gregorian calendar.
using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The tick count of a calendar instant (sys_days and system_clock times convert implicitly;
// finer times are rounded down to a tick).
constexpr std::int64_t TicksFromTime(std::chrono::sys_time<TickDuration> time) {
    return time.time_since_epoch().count() + kUnixEpochTicks;
}

// The wall clock in ticks. Local time is UTC shifted by the local time zone's offset.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t UtcTicks() const = 0;
    virtual std::int64_t LocalTicks() const = 0;
};

class SystemClock final : public Clock {
  public:
    std::int64_t UtcTicks() const override;
    std::int64_t LocalTicks() const override;
};

// A clock that stands still until told otherwise.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(std::int64_t utcTicks = kUnixEpochTicks, std::int64_t utcOffsetTicks = 0)
        : utc_(utcTicks), offset_(utcOffsetTicks) {}

    std::int64_t UtcTicks() const override { return utc_; }
    std::int64_t LocalTicks() const override { return utc_ + offset_; }

    void SetUtcTicks(std::int64_t ticks) { utc_ = ticks; }
    void SetUtcOffset(std::chrono::seconds offset) { offset_ = offset.count() * kTicksPerSecond; }
    void Advance(TickDuration duration) { utc_ += duration.count(); }

  private:
    std::int64_t utc_;
    std::int64_t offset_;
};

}  // namespace engine

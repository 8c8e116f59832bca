/*
 * These tests fix the tick scale, 100 nanoseconds counted from the start of year 1, and check the
 * real and the fake clock against it. Expected values come from known dates or from differences
 * between readings, so no test depends on when it runs.
 */
#include <gtest/gtest.h>

#include "engine/storage/Clock.h"

namespace engine {
namespace {

using namespace std::chrono;

TEST(ClockTest, TicksCountFromTheStartOfYearOne) {
    EXPECT_EQ(TicksFromTime(sys_days{year{1} / January / 1}), 0);
    // 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(TicksFromTime(sys_days{year{1970} / January / 1}), 621355968000000000);
    EXPECT_EQ(TicksFromTime(sys_days{year{2000} / January / 1}), 630822816000000000);
    EXPECT_EQ(TicksFromTime(sys_days{year{2024} / February / 29} + hours{12} + minutes{30}),
              638448066000000000);
    // 1,234,567 ns is 12,345.67 ticks; the fraction is floored away.
    EXPECT_EQ(TicksFromTime(floor<TickDuration>(sys_time<nanoseconds>{nanoseconds{1'234'567}})),
              621355968000000000 + 12345);
}

TEST(ClockTest, SystemClockAgreesWithTheSystemTime) {
    const SystemClock clock;
    // Readings taken on both sides bracket the clock's own without assuming how long the calls
    // take.
    const auto before = TicksFromTime(floor<TickDuration>(system_clock::now()));
    const auto ticks = clock.UtcTicks();
    const auto after = TicksFromTime(floor<TickDuration>(system_clock::now()));
    EXPECT_LE(before, ticks);
    EXPECT_LE(ticks, after);
    // Local time is within a day of UTC in every time zone.
    EXPECT_LT(std::abs(clock.LocalTicks() - clock.UtcTicks()), 24LL * 3600 * kTicksPerSecond);
}

TEST(ClockTest, FakeClockMovesOnlyWhenTold) {
    FakeClock clock(TicksFromTime(sys_days{year{2024} / June / 1}));
    clock.SetUtcOffset(hours{2});
    EXPECT_EQ(clock.LocalTicks() - clock.UtcTicks(), 2LL * 3600 * kTicksPerSecond);
    const auto start = clock.UtcTicks();
    EXPECT_EQ(clock.UtcTicks(), start);
    clock.Advance(milliseconds{3});
    EXPECT_EQ(clock.UtcTicks(), start + 30000);
    // Reads through the base class, as code given a Clock would.
    const Clock& injected = clock;
    EXPECT_EQ(injected.LocalTicks(), start + 30000 + 2LL * 3600 * kTicksPerSecond);
}

}  // namespace
}  // namespace engine

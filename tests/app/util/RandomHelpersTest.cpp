/*
 * Checks the small random helpers and the seeded source beneath them. The helpers get scripted
 * draws, so the expected element or truth value follows from the draw, and the recorded ranges
 * show what was asked for. The source itself is run with fixed seeds and judged by its bounds, its
 * handling of empty ranges and its repeatability.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "app/util/PseudoRandomSource.h"
#include "app/util/RandomExtensions.h"
#include "app/util/RandomUtility.h"
#include "tests/app/util/ScriptedRandom.h"

namespace app {
namespace {

using util_test::ScriptedRandom;

TEST(RandomExtensionsTest, RandomPicksFromAnyIndexableList) {
    // One draw of 1 for each of the four containers, so each call must return the item at index 1.
    ScriptedRandom rng({1, 1, 1, 1});
    const std::vector<int> vector = {10, 20, 30};
    const std::array<int, 3> array = {10, 20, 30};
    const std::deque<int> deque = {10, 20, 30};
    const std::span<const int> span(vector);
    EXPECT_EQ(RandomExtensions::Random(vector, rng), 20);
    EXPECT_EQ(RandomExtensions::Random(array, rng), 20);
    EXPECT_EQ(RandomExtensions::Random(deque, rng), 20);
    EXPECT_EQ(RandomExtensions::Random(span, rng), 20);
    EXPECT_EQ(rng.ranges, (std::vector<std::pair<int, int>>(4, {0, 3})));
}

TEST(RandomExtensionsTest, AnEmptyListGivesTheDefaultWithoutADraw) {
    ScriptedRandom rng;
    EXPECT_EQ(RandomExtensions::Random(std::vector<int>{}, rng), 0);
    EXPECT_EQ(RandomExtensions::Random(std::vector<std::string>{}, rng), "");
    EXPECT_EQ(RandomExtensions::Random(std::array<double, 0>{}, rng), 0.0);
    // Drawing from [0, 0) would have no valid result, so the length has to be checked before the
    // generator is asked.
    EXPECT_TRUE(rng.ranges.empty());
}

TEST(RandomUtilityTest, TrueOrFalseIsTrueForADrawAboveZero) {
    ScriptedRandom rng({0, 1});
    EXPECT_FALSE(RandomUtility::TrueOrFalse(rng));
    EXPECT_TRUE(RandomUtility::TrueOrFalse(rng));
    EXPECT_EQ(rng.ranges, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}}));
}

TEST(PseudoRandomSourceTest, DrawsStayInTheHalfOpenRangeAndReachItsEnds) {
    struct Case {
        int min;
        int max;
    };
    // The upper bound is exclusive: [-5, -1) ends at -2. The negative and mixed ranges catch
    // arithmetic that works only from zero upwards.
    const Case cases[] = {{0, 2}, {3, 7}, {-5, -1}, {-2, 3}};
    PseudoRandomSource source(11);
    for (const Case& c : cases) {
        bool sawMin = false;
        bool sawLast = false;
        for (int i = 0; i < 500; ++i) {
            const int v = source.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            sawMin |= v == c.min;
            sawLast |= v == c.max - 1;
        }
        EXPECT_TRUE(sawMin && sawLast) << "[" << c.min << ", " << c.max << ")";
    }
}

TEST(PseudoRandomSourceTest, AnEmptyRangeGivesItsMinimum) {
    PseudoRandomSource source(3);
    EXPECT_EQ(source.Range(4, 4), 4);
    // A maximum below the minimum counts as empty too, not as a range to be turned round.
    EXPECT_EQ(source.Range(4, 1), 4);
}

TEST(PseudoRandomSourceTest, TheSameSeedGivesTheSameDraws) {
    PseudoRandomSource a(99);
    PseudoRandomSource b(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
}  // namespace app

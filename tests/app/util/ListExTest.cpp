/*
 * Pins down the shuffle and the random pick of ListEx draw by draw. A scripted generator feeds in
 * chosen draws and records the ranges asked for, so a test checks both the result and how it was
 * drawn. With no script it turns to seeded draws, which keeps the distribution test repeatable.
 * The last test passes no generator and so checks only what holds for any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/util/ListEx.h"
#include "tests/app/util/ScriptedRandom.h"

namespace app {
namespace {

using util_test::ScriptedRandom;

TEST(ListExTest, RandomizeSwapsFromTheBackWithEachDraw) {
    struct Case {
        std::vector<int> draws;
        std::vector<char> result;
    };
    // n = 4, 3, 2: k drawn in [0, n), then items k and n - 1 swap.
    const Case cases[] = {
        {{3, 2, 1}, {'a', 'b', 'c', 'd'}},
        {{0, 0, 0}, {'b', 'c', 'd', 'a'}},
        {{1, 0, 1}, {'c', 'd', 'a', 'b'}},
    };
    // Third case: k = 1 of 4 gives a d c b, k = 0 of 3 gives c d a b, and k = 1 of 2 swaps an item
    // with itself.
    for (const Case& c : cases) {
        std::vector<char> list = {'a', 'b', 'c', 'd'};
        ScriptedRandom rng(c.draws);
        ListEx::Randomize(list, rng);
        EXPECT_EQ(list, c.result);
        EXPECT_EQ(rng.ranges, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));
    }
}

TEST(ListExTest, RandomizeOfShortListsDrawsNothing) {
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{7}}) {
        const std::vector<int> before = list;
        ScriptedRandom rng;
        ListEx::Randomize(list, rng);
        EXPECT_EQ(list, before);
        EXPECT_TRUE(rng.ranges.empty());
    }
}

// A biased shuffle (drawing from [0, size) every time, or from [0, n - 1)) misses or favours
// some orders; the honest one gives each of the six orders about a sixth of the time.
TEST(ListExTest, RandomizeReachesEveryOrderEvenly) {
    // The empty script sends every draw to the generator seeded with 2024, so the counts are the
    // same on each run.
    ScriptedRandom rng({}, 2024);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list = {1, 2, 3};
        ListEx::Randomize(list, rng);
        ++seen[list];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, times] : seen)
        EXPECT_NEAR(times, 1000, 150);
}

TEST(ListExTest, GetRandomElementPicksTheDrawnIndexOrTheDefault) {
    ScriptedRandom rng({2, 0});
    const std::vector<std::string> words = {"sun", "moon", "star"};
    EXPECT_EQ(ListEx::GetRandomElement(words, rng), "star");
    EXPECT_EQ(ListEx::GetRandomElement(words, rng), "sun");
    EXPECT_EQ(rng.ranges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}}));
    // An empty list yields a value-initialised element without a draw, so the recorded ranges stay
    // at two.
    EXPECT_EQ(ListEx::GetRandomElement(std::vector<std::string>{}, rng), "");
    EXPECT_EQ(ListEx::GetRandomElement(std::vector<int>{}, rng), 0);
    EXPECT_EQ(rng.ranges.size(), 2u);
}

TEST(ListExTest, TheOwnGeneratorShufflesWithoutLosingItems) {
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i)
        list[static_cast<std::size_t>(i)] = i;
    std::vector<int> shuffled = list;
    ListEx::Randomize(shuffled);
    std::vector<int> sorted = shuffled;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, list);
    // The values are distinct, so a count of one proves the pick came from the list.
    EXPECT_TRUE(std::ranges::count(list, ListEx::GetRandomElement(list)) == 1);
}

}  // namespace
}  // namespace app

/*
 * Checks a list that hands out its items in random cycles: each cycle is a shuffle of the caller's
 * list, and a new one starts when the last is used up. The caller's vector is shared, so additions
 * show up in it and changes made outside affect later pops. Two generators are passed in, the
 * first for shuffling and the second for placing added items; tests that need not tell them apart
 * pass one for both. Scripted draws fix the exact order, while seeded ones test the rules over
 * many orders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/util/RndExList.h"
#include "engine/core/Log.h"
#include "tests/app/util/ScriptedRandom.h"

namespace app {
namespace {

using util_test::ScriptedRandom;

// Compares as multisets: the copies are sorted, so order is ignored but the number of duplicates
// still counts.
bool SameItems(std::vector<int> a, std::vector<int> b) {
    std::ranges::sort(a);
    std::ranges::sort(b);
    return a == b;
}

TEST(RndExListTest, ListsOfFewerThanTwoItemsAreFilledUpInTheCallersList) {
    struct Case {
        std::vector<int> list;
        std::vector<int> afterConstruction;
    };
    // An empty list gets two default values and a single item is doubled, so a cycle has at least
    // two entries.
    const Case cases[] = {
        {{}, {0, 0}},
        {{5}, {5, 5}},
        {{5, 5}, {5, 5}},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        std::vector<int> list = c.list;
        ScriptedRandom rng;
        RndExList<int> random(list, rng, rng);
        EXPECT_EQ(list, c.afterConstruction);
        EXPECT_EQ(random.Count(), 2);
        // Seven pops of a two-item list run into a fourth cycle. With one value only, the rule
        // against repeats cannot be met, and the pops must still end and log nothing.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(random.Pop(), c.afterConstruction.front()) << "pop " << i;
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(RndExListTest, EveryCycleHandsOutEachItemOnceAndNoValueTwiceInARow) {
    // None of the lists holds 0, because the default value is exempt from the rule against
    // repeats. Their items are distinct, so a repeat could arise only where two cycles meet.
    const std::vector<std::vector<int>> lists = {{1, 2}, {1, 2, 3}, {4, 8, 15, 16, 23, 42}};
    for (const auto& items : lists) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            engine::LogCapture log;
            std::vector<int> list = items;
            ScriptedRandom rng({}, seed);
            RndExList<int> random(list, rng, rng);
            std::vector<int> handedOut;
            for (int cycle = 0; cycle < 12; ++cycle) {
                std::vector<int> thisCycle;
                for (std::size_t i = 0; i < items.size(); ++i)
                    thisCycle.push_back(random.Pop());
                EXPECT_TRUE(SameItems(thisCycle, items)) << "seed " << seed;
                handedOut.insert(handedOut.end(), thisCycle.begin(), thisCycle.end());
            }
            // The cycles are joined before the search, so the last item of one is compared with
            // the first of the next.
            EXPECT_EQ(std::ranges::adjacent_find(handedOut), handedOut.end())
                << "repeat with seed " << seed << " and " << items.size() << " items";
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

// Fisher-Yates from the back draws k in [0, n) for n = size .. 2 and swaps items k and n - 1.
TEST(RndExListTest, ANewCycleStartingWithThePreviousLastValueSwapsItsFrontAway) {
    struct Case {
        std::string name;
        std::vector<int> list;
        // In order: the draws of the first shuffle, those of the second, then those of the front
        // swap. Each shuffle starts from the list's own order, not from the previous cycle's: with
        // {1, 2} the first cycle is [2,1], yet a draw of 1 then gives [1,2].
        std::vector<int> draws;
        std::vector<int> pops;
        bool swapDrawn;  // whether a draw in [1, size) was made for the front swap
    };
    const Case cases[] = {
        // [1,2,3] kept; the next cycle draws [3,2,1], whose front 3 swaps with item 2.
        {"three values", {1, 2, 3}, {2, 1, 0, 1, 2}, {1, 2, 3, 1, 2, 3}, true},
        // [2,1]; the next cycle draws [1,2] and its front 1 swaps with item 1.
        {"two values", {1, 2}, {0, 1, 1}, {2, 1, 2}, true},
        // [1,0]; the next cycle [0,1] starts with the default value, which may repeat.
        {"default value is exempt", {0, 1}, {0, 1}, {1, 0, 0}, false},
        // [1,1,2] holds two values, so the rule applies although 1 repeats inside a cycle:
        // [2,1,1]; the next cycle draws [1,1,2] and swaps until 2 is in front.
        {"duplicates", {1, 1, 2}, {0, 1, 2, 1, 1, 2}, {2, 1, 1, 2, 1, 1}, true},
    };
    for (const Case& c : cases) {
        std::vector<int> list = c.list;
        ScriptedRandom rng(c.draws);
        RndExList<int> random(list, rng, rng);
        std::vector<int> pops;
        for (std::size_t i = 0; i < c.pops.size(); ++i)
            pops.push_back(random.Pop());
        EXPECT_EQ(pops, c.pops) << c.name;
        // Shuffle draws start at 0, so a range starting at 1 can only come from the front swap.
        const bool swapDrawn = std::ranges::any_of(rng.ranges, [&](const auto& r) {
            return r == std::pair{1, static_cast<int>(c.list.size())};
        });
        EXPECT_EQ(swapDrawn, c.swapDrawn) << c.name;
    }
}

TEST(RndExListTest, PopWarnsAndGivesTheDefaultWhenTheCallerShortenedItsList) {
    engine::LogCapture log;
    std::vector<int> list = {1, 2, 3};
    // The draws 2 and 1 swap items with themselves and keep the order 1, 2, 3.
    ScriptedRandom rng({2, 1});
    RndExList<int> random(list, rng, rng);
    EXPECT_EQ(random.Pop(), 1);
    // The cycle still has two items to go, but the next position, 1, is now past the end of the
    // one-item list.
    list.resize(1);
    EXPECT_EQ(random.Pop(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Warning: RndExArray.Pop()"), 1);
}

// Without a guard the front swap would look forever for an item that differs from the last.
TEST(RndExListTest, ACycleOfOnlyThePreviousLastValueIsAcceptedAsItIs) {
    std::vector<int> list = {1, 2, 3};
    ScriptedRandom rng({2, 1});
    RndExList<int> random(list, rng, rng);
    // The list is replaced before the first pop, yet 1, 2, 3 still come out: the running cycle
    // holds the values it was shuffled with. The new contents appear from the fourth pop on, where
    // each item equals the previous last value 3.
    list = {3, 3, 3};
    std::vector<int> pops;
    for (int i = 0; i < 6; ++i)
        pops.push_back(random.Pop());
    EXPECT_EQ(pops, (std::vector<int>{1, 2, 3, 3, 3, 3}));
}

TEST(RndExListTest, AnItemAddedDuringACycleComesOutLaterInTheSameCycle) {
    // After two pops the places still to come are 2 to 5, counting the new last one. Each is tried
    // as the scripted draw.
    for (int position = 2; position < 6; ++position) {
        std::vector<int> list = {1, 2, 3, 4, 5};
        ScriptedRandom shuffle({4, 3, 2, 1});  // keeps the order 1..5
        ScriptedRandom place({position});
        RndExList<int> random(list, shuffle, place);
        EXPECT_EQ(random.Pop(), 1);
        EXPECT_EQ(random.Pop(), 2);
        random.AddNewItem(9, false);
        EXPECT_EQ(random.Count(), 6);
        EXPECT_EQ(list.back(), 9);
        // The range starts at the next pop, so the new item cannot land among those already handed
        // out, and ends at the new count, so it may also come last.
        ASSERT_EQ(place.ranges, (std::vector<std::pair<int, int>>{{2, 6}}));
        std::vector<int> rest;
        for (int i = 0; i < 4; ++i)
            rest.push_back(random.Pop());
        std::vector<int> expected = {3, 4, 5};
        // The rest starts at cycle position 2, hence the offset: position 4 gives 3, 4, 9, 5.
        expected.insert(expected.begin() + (position - 2), 9);
        EXPECT_EQ(rest, expected) << "position " << position;
    }
}

TEST(RndExListTest, OnlyASingleAddedItemMayReshuffle) {
    struct Case {
        std::vector<int> added;
        bool reshuffle;
        bool reshuffled;
    };
    const Case cases[] = {
        {{9}, true, true},
        {{9}, false, false},
        {{7, 8, 9}, true, false},
        {{7, 8, 9}, false, false},
    };
    for (const Case& c : cases) {
        std::vector<int> list = {1, 2, 3, 4, 5};
        ScriptedRandom shuffle;
        ScriptedRandom place;
        RndExList<int> random(list, shuffle, place);
        std::vector<int> handedOut = {random.Pop(), random.Pop()};
        // Forgets the draws of the first shuffle, so those found below belong to the addition.
        shuffle.ranges.clear();
        random.AddNewList(c.added, c.reshuffle);
        const int count = static_cast<int>(5 + c.added.size());
        EXPECT_EQ(random.Count(), count);
        // A reshuffle starts its Fisher-Yates pass with a draw in [0, Count).
        const bool reshuffled = std::ranges::count(shuffle.ranges, std::pair{0, count}) > 0;
        EXPECT_EQ(reshuffled, c.reshuffled) << c.added.size() << " items";
        // After a reshuffle a whole new cycle follows; otherwise the old one runs to its end.
        if (c.reshuffled)
            handedOut.clear();
        // Stops exactly at the end of a cycle. Without a reshuffle, one added item leaves four
        // pops after the first two, six in all.
        while (static_cast<int>(handedOut.size()) < count)
            handedOut.push_back(random.Pop());
        EXPECT_TRUE(SameItems(handedOut, list)) << c.added.size() << " items";
    }
}

TEST(RndExListTest, ItemsByIndexFollowInsertionOrderWhateverTheRandomOrder) {
    std::vector<int> list = {4, 5, 6};
    // Draw 0 of 3 gives [6,5,4], then draw 0 of 2 gives [5,6,4].
    ScriptedRandom rng({0, 0});  // order [5,6,4]
    RndExList<int> random(list, rng, rng);
    EXPECT_EQ(random.Pop(), 5);
    random.AddNewItem(7, false);
    EXPECT_EQ(random.GetItemByIndex(0), 4);
    EXPECT_EQ(random.GetItemByIndex(2), 6);
    // The new item's place in the cycle is drawn at random, but its index is the end of the list.
    EXPECT_EQ(random.GetItemByIndex(3), 7);
}

TEST(RndExListTest, TextIsTheCycleOrderWithACommaAfterEachItem) {
    std::vector<std::string> list = {"cat", "dog", "cow"};
    // Draw 0 of 3 swaps cat and cow; draw 1 of 2 leaves dog where it is.
    ScriptedRandom rng({0, 1});  // [cow, dog, cat]
    RndExList<std::string> random(list, rng, rng);
    EXPECT_EQ(random.ToString(), "cow,dog,cat,");
}

}  // namespace
}  // namespace app

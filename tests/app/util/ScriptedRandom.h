#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "app/util/PseudoRandomSource.h"
#include "app/util/RandomSource.h"

namespace util_test {

// Hands out scripted draws first, then seeded pseudo-random ones, and records every range it
// was asked for. A scripted draw outside the requested range is a test failure.
class ScriptedRandom final : public app::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<int> draws = {}, unsigned seed = 7)
        : draws_(draws.begin(), draws.end()), fallback_(seed) {}

    int Range(int min, int max) override {
        ranges.emplace_back(min, max);
        if (draws_.empty())
            return fallback_.Range(min, max);
        const int value = draws_.front();
        draws_.pop_front();
        EXPECT_TRUE(value >= min && value < max)
            << "scripted draw " << value << " outside [" << min << ", " << max << ")";
        return value;
    }

    bool ScriptUsedUp() const { return draws_.empty(); }

    std::vector<std::pair<int, int>> ranges;

  private:
    std::deque<int> draws_;
    app::PseudoRandomSource fallback_;
};

}  // namespace util_test

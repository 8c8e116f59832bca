#pragma once

namespace app {

// A source of uniformly distributed integers. The random helpers take one by reference so
// that tests can script the draws.
class RandomSource {
  public:
    virtual ~RandomSource() = default;

    // A uniformly distributed integer in the half-open range [min, max); min when the range
    // is empty.
    virtual int Range(int min, int max) = 0;
};

// The process-wide random source, created on first use with the default seeding.
RandomSource& GlobalRandom();

}  // namespace app

#pragma once

#include <cstdint>
#include <random>

#include "app/util/RandomSource.h"

namespace app {

// A Mersenne Twister behind the RandomSource interface.
class PseudoRandomSource final : public RandomSource {
  public:
    // Seeded from the system's random device.
    PseudoRandomSource();
    explicit PseudoRandomSource(std::uint32_t seed);

    int Range(int min, int max) override;

  private:
    std::mt19937 generator_;
};

}  // namespace app

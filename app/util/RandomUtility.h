#pragma once

#include "app/util/RandomSource.h"

namespace app {

class RandomUtility {
  public:
    // A fair coin: true when the draw from [0, 2) is above 0.
    static bool TrueOrFalse(RandomSource& source = GlobalRandom());
};

}  // namespace app

#pragma once

#include <algorithm>
#include <vector>

#include "app/util/RandomSource.h"

namespace app {

// Random choice and shuffling for lists, drawing from one generator of their own unless the
// caller passes a source.
class ListEx {
  public:
    // ListEx's own generator, created on first use with the default seeding.
    static RandomSource& Generator();

    // A random element, or the element type's default value for an empty list.
    template <typename T>
    static T GetRandomElement(const std::vector<T>& self, RandomSource& source = Generator()) {
        if (self.empty())
            return T{};
        return self[static_cast<std::size_t>(source.Range(0, static_cast<int>(self.size())))];
    }

    // Shuffles in place, from the back (Fisher-Yates).
    template <typename T>
    static void Randomize(std::vector<T>& self, RandomSource& source = Generator()) {
        int n = static_cast<int>(self.size());
        while (n > 1) {
            const int k = source.Range(0, n);
            --n;
            std::iter_swap(self.begin() + k, self.begin() + n);
        }
    }
};

}  // namespace app

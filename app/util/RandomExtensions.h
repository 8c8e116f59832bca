#pragma once

#include <cstddef>
#include <ranges>
#include <type_traits>

#include "app/util/RandomSource.h"

namespace app {

class RandomExtensions {
  public:
    // A random element of any sized, indexable list (vector, array, span, deque), or the
    // element type's default value when the list is empty.
    template <typename List>
    requires std::ranges::random_access_range<const List> && std::ranges::sized_range<const List>
    static auto Random(const List& list, RandomSource& source = GlobalRandom())
        -> std::remove_cvref_t<std::ranges::range_reference_t<const List>> {
        const auto count = static_cast<int>(std::ranges::size(list));
        if (count == 0)
            return {};
        return std::ranges::begin(list)[source.Range(0, count)];
    }
};

}  // namespace app

/*
 * Draws integers from a seeded engine and owns the process-wide source.
 */
#include "app/util/PseudoRandomSource.h"

namespace app {

PseudoRandomSource::PseudoRandomSource() : generator_(std::random_device{}()) {}

PseudoRandomSource::PseudoRandomSource(std::uint32_t seed) : generator_(seed) {}

int PseudoRandomSource::Range(int min, int max) {
    if (max <= min)
        return min;
    // The distribution includes both its ends, so max - 1 keeps max out: Range(0, 3) gives 0, 1 or
    // 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator_);
}

RandomSource& GlobalRandom() {
    static PseudoRandomSource source;
    return source;
}

}  // namespace app

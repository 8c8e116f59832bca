/*
 * Keeps the list helpers' default generator separate from the one behind GlobalRandom.
 */
#include "app/util/ListEx.h"

#include "app/util/PseudoRandomSource.h"

namespace app {

RandomSource& ListEx::Generator() {
    static PseudoRandomSource generator;
    return generator;
}

}  // namespace app

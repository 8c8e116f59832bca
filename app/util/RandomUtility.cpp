/*
 * Maps one draw of 0 or 1 to false or true.
 */
#include "app/util/RandomUtility.h"

namespace app {

bool RandomUtility::TrueOrFalse(RandomSource& source) {
    return source.Range(0, 2) > 0;
}

}  // namespace app

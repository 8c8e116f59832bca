/*
 * Builds image records whose names come from the wall clock.
 */
#include "app/shell/UserSaveData.h"

#include "app/shell/WallClock.h"

namespace app {

SavedImage UserSaveData::AddImage() {
    return SavedImage{CurrentWallClock().LocalTickFileName()};
}

}  // namespace app

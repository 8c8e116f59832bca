/*
 * Loads the scene named in nextScene, which must be set before Start reads it.
 */
#include "app/scenes/SceneHandOff.h"

#include "engine/core/Engine.h"

namespace app {

void SceneHandOff::Start() {
    engine()->scenes().LoadScene(nextScene);
}

}  // namespace app

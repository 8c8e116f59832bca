#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Result.h"

namespace app {

// A small stand-in scene until the app's own scenes are registered: a picture, a title, a
// button ("demoButton") that changes its label and logs "demo button clicked", and a
// sticker ("demoSticker") that follows a dragging finger.
engine::Status LoadDemoScene(engine::Engine& engine);

}  // namespace app

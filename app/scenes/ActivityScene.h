#pragma once

namespace engine {
class Scene;
}

namespace app {

// The "Activity" module scene: the photo with its preview controls, the activity menu, the
// tutorial hint, the prompt area and every panel and popup the activity controller names.
void BuildActivityScene(engine::Scene& scene);

}  // namespace app

#pragma once

namespace engine {
class Scene;
}

namespace app {

// One builder per scene, registered by RegisterAppScenes.
void BuildSplashScene(engine::Scene& scene);
void BuildInitScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
// A minimal "Activity" module that stands in until the activity screen exists.
void BuildPlaceholderActivity(engine::Scene& scene);

}  // namespace app

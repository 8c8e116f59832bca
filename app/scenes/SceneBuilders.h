#pragma once

namespace engine {
class Scene;
}

namespace app {

// One builder per scene, registered by RegisterAppScenes.
void BuildSplashScene(engine::Scene& scene);
void BuildInitScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
// Minimal "Start", "Landing" and "Activity" modules that stand in until the screens exist.
void BuildPlaceholderStart(engine::Scene& scene);
void BuildPlaceholderLanding(engine::Scene& scene);
void BuildPlaceholderActivity(engine::Scene& scene);

}  // namespace app

#pragma once

namespace engine {
class Scene;
}

namespace app {

// One builder per scene, registered by RegisterAppScenes.
void BuildSplashScene(engine::Scene& scene);
void BuildInitScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
// The entry screens' module scenes. "Topic" is named by no app mode; it is loaded as a
// module by whoever wants a topic chosen first.
void BuildStartScene(engine::Scene& scene);
void BuildLandingScene(engine::Scene& scene);
void BuildTopicScene(engine::Scene& scene);
// The "Activity" module scene: the photo with its preview controls, the activity menu, the
// tutorial hint, the prompt area and every panel and popup the activity controller names.
void BuildActivityScene(engine::Scene& scene);

}  // namespace app

#pragma once

namespace engine {
class Scene;
}

namespace app {

// The entry screens' module scenes: "Start", "Landing", and "Topic", which no app mode
// names and which is loaded as a module by whoever wants a topic chosen first.
void BuildStartScene(engine::Scene& scene);
void BuildLandingScene(engine::Scene& scene);
void BuildTopicScene(engine::Scene& scene);

}  // namespace app

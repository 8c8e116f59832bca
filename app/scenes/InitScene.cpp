#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneHandOff.h"
#include "app/scenes/SceneParts.h"
#include "engine/core/Scene.h"

namespace app {

// The bar stays on screen from the splash into the first screen.
void BuildInitScene(engine::Scene& scene) {
    scene_parts::AddMainCamera(scene);
    scene_parts::AddStartingBar(scene, "StartingBar");
    scene.CreateRoot("Init")->AddComponent<SceneHandOff>()->nextScene = "MainScene";
}

}  // namespace app

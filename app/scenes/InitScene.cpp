#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneHandOff.h"
#include "engine/core/Scene.h"

namespace app {

void BuildInitScene(engine::Scene& scene) {
    scene.CreateRoot("Init")->AddComponent<SceneHandOff>()->nextScene = "MainScene";
}

}  // namespace app

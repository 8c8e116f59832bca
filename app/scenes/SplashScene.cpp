#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "app/shell/Splash.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace app {

// The splash artwork in world space, in front of a camera set back from the origin so that
// the artwork itself rests at the origin. It spins and slides in from its first frame, and
// the bar that the first screen shows stays on screen throughout, so no frame is empty.
void BuildSplashScene(engine::Scene& scene) {
    scene_parts::AddMainCamera(scene, -10.0f);
    scene_parts::AddStartingBar(scene, "StartingBar");
    engine::GameObject* art = scene.CreateRoot("splash_logo");
    // 960 pixels at 100 per unit, fitted inside the 5.6 units a portrait screen shows.
    art->transform().SetLocalScale({0.55f, 0.55f, 1.0f});
    art->AddComponent<engine::SpriteRenderer>()->sprite = scene_parts::Sprite("splash_logo");
    auto* splash = art->AddComponent<Splash>();
    splash->delay = 0.0f;
    splash->easeTypeScale = engine::Ease::NotUsed;
    splash->easeTypeRotate = engine::Ease::OutCubic;
    splash->easeTypeMoveX = engine::Ease::OutBack;
    splash->easeTypeMoveY = engine::Ease::NotUsed;
    splash->nextScene = "Init";
}

}  // namespace app

#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "app/shell/Splash.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace app {

// The splash artwork in world space, in front of a camera set back from the origin so that
// the artwork itself rests at the origin.
void BuildSplashScene(engine::Scene& scene) {
    scene_parts::AddMainCamera(scene, -10.0f);
    engine::GameObject* art = scene.CreateRoot("splash_logo");
    // 960 pixels at 100 per unit, fitted inside the 5.6 units a portrait screen shows.
    art->transform().SetLocalScale({0.55f, 0.55f, 1.0f});
    art->AddComponent<engine::SpriteRenderer>()->sprite = scene_parts::Sprite("splash_logo");
    auto* splash = art->AddComponent<Splash>();
    splash->easeTypeScale = engine::Ease::OutBack;
    splash->easeTypeRotate = engine::Ease::OutCubic;
    splash->easeTypeMoveX = engine::Ease::NotUsed;
    splash->easeTypeMoveY = engine::Ease::NotUsed;
    splash->nextScene = "Init";
}

}  // namespace app

/*
 * Builds the scene that holds the app's lasting pieces: the services, the main controller with its
 * voice source, the bar and bottom menu, the about screen and the grown-up gate. Each builder adds
 * its objects to the scene and wires them by storing pointers in the component that uses them. The
 * canvases are layered by number: 10 for the bar, 20 for the about screen, 30 for the gate.
 */
#include <string>

#include "app/Version.h"
#include "app/audio/AudioController.h"
#include "app/audio/SFXPlayer.h"
#include "app/scenes/MainScenePanels.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "app/shell/AboutScreen.h"
#include "app/shell/HUDController.h"
#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "app/shell/OrientationLayout.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app {

namespace {

using namespace scene_parts;
using engine::GameObject;


// The model and the audio controllers live here; the idle timer is made on first use.
void AddServices(engine::Scene& scene) {
    GameObject* services = scene.CreateRoot("Services");
    services->AddComponent<MainModel>();
    services->AddComponent<AudioController>();
    // A child object gives the sound effects an audio source of their own. The source goes on
    // before SFXPlayer, so it is already there when the player is attached.
    GameObject* sfx = GameObject::Create("SFXPlayer", &services->transform());
    sfx->AddComponent<engine::AudioSourceComponent>();
    sfx->AddComponent<SFXPlayer>();
}

// The bar spans the screen: its buttons sit in the screen's corners on every shape.
void AddHud(engine::Scene& scene) {
    OrientationLayout& layout = AddOrientedCanvas(scene, "HUDCanvas", 10);
    GameObject& canvas = layout.gameObject();
    auto* hud = canvas.AddComponent<HUDController>();

    GameObject& top = AddTopBar(layout, canvas, "m_topBar");
    hud->m_topBar = &top;
    hud->m_homeButton = &AddButton(top, "m_homeButton", "home", {170, 170}, {110, 0}, {0, 0.5f});
    hud->m_menuButton = &AddButton(top, "m_menuButton", "menu", {170, 170}, {-110, 0}, {1, 0.5f});
    for (engine::Button* button : {hud->m_homeButton.Get(), hud->m_menuButton.Get()}) {
        // The sign of x also picks the corner below: 100 goes with the left anchor, -100 with the
        // right. A button 160 wide then keeps 20 units from its edge.
        const float x = button == hud->m_homeButton.Get() ? 100.0f : -100.0f;
        Wide(layout, button->gameObject(),
             Placement::At({x, 0}, {160, 160}, {x > 0 ? 0.0f : 1.0f, 0.5f}));
    }
    // The controller gets the backing image's object, and the text is its child, so hiding the
    // object hides both.
    GameObject& label =
        AddImage(AddElement(top, "m_activityLabel", {360, 130}, {0, 0}), "activity_label", true);
    AddText(AddStretched(label, "Label"), "", 56, kCream);
    hud->m_activityLabel = &label;

    GameObject& bottom = AddImage(AddElement(canvas, "m_bottomMenu", {0, 240}, {0, 120}, kBottom),
                                  "bottom_menu", true);
    // With anchors at both sides, the width of 0 means exactly the canvas's width. The height of
    // 240 centred at 120 rests on the bottom edge.
    bottom.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 0});
    hud->m_bottomMenu = &bottom;
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    scene.engine().GetService<engine::EventSystem>();
    AddMainCamera(scene);
    // The model and the audio components exist before MainController is added.
    AddServices(scene);
    GameObject* root = scene.CreateRoot("MainController");
    auto* controller = root->AddComponent<MainController>();
    GameObject* vo = GameObject::Create("m_voSource", &root->transform());
    controller->m_voSource = vo->AddComponent<engine::AudioSourceComponent>();
    controller->m_startingBar = &AddStartingBar(scene, "m_startingBar");
    AddHud(scene);
    controller->m_aboutScreen = &AddAboutPanel(scene);
    AddGrownUpGate(scene);
}

}  // namespace app

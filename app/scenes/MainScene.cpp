#include <string>

#include "app/Version.h"
#include "app/audio/AudioController.h"
#include "app/audio/SFXPlayer.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "app/shell/AboutScreen.h"
#include "app/shell/CreditsSummary.h"
#include "app/shell/HUDController.h"
#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app {

namespace {

using namespace scene_parts;
using engine::GameObject;

constexpr engine::Vector2 kTop{0.5f, 1.0f};
constexpr engine::Vector2 kBottom{0.5f, 0.0f};

// The model and the audio controllers live here; the idle timer is made on first use.
void AddServices(engine::Scene& scene) {
    GameObject* services = scene.CreateRoot("Services");
    services->AddComponent<MainModel>();
    services->AddComponent<AudioController>();
    GameObject* sfx = GameObject::Create("SFXPlayer", &services->transform());
    sfx->AddComponent<engine::AudioSourceComponent>();
    sfx->AddComponent<SFXPlayer>();
}

void AddHud(engine::Scene& scene) {
    GameObject& canvas = AddCanvas(scene, "HUDCanvas", 10);
    auto* hud = canvas.AddComponent<HUDController>();

    GameObject& top =
        AddImage(AddElement(canvas, "m_topBar", {1080, 220}, {0, -110}, kTop), "top_bar", true);
    hud->m_topBar = &top;
    hud->m_homeButton = &AddButton(top, "m_homeButton", "home", {170, 170}, {110, 0}, {0, 0.5f});
    hud->m_menuButton = &AddButton(top, "m_menuButton", "menu", {170, 170}, {-110, 0}, {1, 0.5f});
    GameObject& label =
        AddImage(AddElement(top, "m_activityLabel", {360, 130}, {0, 0}), "activity_label", true);
    AddText(AddStretched(label, "Label"), "", 56, kCream);
    hud->m_activityLabel = &label;

    hud->m_bottomMenu = &AddImage(
        AddElement(canvas, "m_bottomMenu", {1080, 240}, {0, 120}, kBottom), "bottom_menu", true);
}

AboutScreen& AddAboutPanel(engine::Scene& scene) {
    GameObject& canvas = AddCanvas(scene, "AboutCanvas", 20);
    GameObject& panel = AddImage(AddStretched(canvas, "m_aboutScreen"), "panel", true);
    auto* about = panel.AddComponent<AboutScreen>();

    about->backButton =
        &AddButton(panel, "HideAboutScreen", "back", {170, 170}, {130, -130}, {0, 1});
    AddText(AddElement(panel, "AppName", {900, 140}, {0, -300}, kTop), kAppName, 96);
    AddText(AddElement(panel, "AppVersion", {900, 80}, {0, -400}, kTop),
            std::string("Version ") + kAppVersion, 48);
    engine::Text& credits = AddText(AddElement(panel, "Credits", {940, 1100}, {0, -1020}, kTop),
                                    BundledCreditsSummary(), 28);
    credits.alignment = engine::TextAlignment::UpperLeft;

    GameObject& links = AddElement(panel, "AndroidLinks", {900, 160}, {0, 160}, kBottom);
    links.SetActive(false);  // the panel shows them when it is created
    about->AndroidLinks = &links;
    engine::Button& privacy =
        AddButton(links, "OnHyperlinkButtonEventHandler", "panel", {700, 140}, {0, 0});
    privacy.GetComponent<engine::UiImage>()->type = engine::ImageType::Sliced;
    AddText(AddStretched(privacy.gameObject(), "Label"), "Privacy policy", 52);
    privacy.onClick.AddPersistentListener(about, "OnHyperlinkButtonEventHandler");
    return *about;
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    scene.engine().GetService<engine::EventSystem>();
    AddMainCamera(scene);
    AddServices(scene);
    GameObject* root = scene.CreateRoot("MainController");
    auto* controller = root->AddComponent<MainController>();
    GameObject* vo = GameObject::Create("m_voSource", &root->transform());
    controller->m_voSource = vo->AddComponent<engine::AudioSourceComponent>();
    AddHud(scene);
    controller->m_aboutScreen = &AddAboutPanel(scene);
}

}  // namespace app

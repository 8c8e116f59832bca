// A stand-in module for "Activity": a title and one button that moves on, registered through
// the module contract. The activity screen replaces it.
#include <string>

#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "app/shell/HUDController.h"
#include "app/shell/MainController.h"
#include "app/shell/ModuleControllerBase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace app {

namespace {

using namespace scene_parts;

// Build fills the three public fields after adding the component; Start reads title and elements,
// MoveOn reads nextMode. They must be set before those run.
class PlaceholderModule : public ModuleControllerBase {
    ENGINE_COMPONENT(PlaceholderModule)

  public:
    std::string title;
    AppMode nextMode = AppMode::NONE;
    HUDElements elements = HUDElements::NONE;

    // Does nothing while no MainController exists, for instance when the scene is run on its own.
    void MoveOn() {
        if (MainController::Instance)
            MainController::Instance->LoadSceneForMode(nextMode);
    }

    // The table is built once, on the first call, and extends the one from Component. The name
    // "MoveOn" must match the text Build gives to AddPersistentListener, which the compiler can't
    // check.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table =
            engine::MethodTable(&Component::Methods()).Add("MoveOn", &PlaceholderModule::MoveOn);
        return table;
    }

  protected:
    void Start() override {
        if (!CheckForMainScene())
            return;
        engine::Log::Info("Placeholder module started: " + title);
        // The callback may outlive this module, so it holds a handle and tests it before acting.
        // Presses other than HOME are ignored.
        HUDController::Instance->ShowHUDElements(
            elements, [self = engine::Handle<PlaceholderModule>(this)](HUDElements pressed) {
                if (self && pressed == HUDElements::HOME)
                    MainController::Instance->LoadSceneForMode(AppMode::LANDING);
            });
    }
};

// Returns the module so that the caller can still set elements, which has no parameter here.
PlaceholderModule& Build(engine::Scene& scene, const std::string& title, AppMode next,
                         const std::string& buttonText) {
    engine::GameObject& canvas = AddCanvas(scene, title + "Canvas", 0);
    auto* module = canvas.AddComponent<PlaceholderModule>();
    module->title = title;
    module->nextMode = next;
    AddText(AddElement(canvas, "Title", {900, 200}, {0, 300}), title, 96);
    engine::Button& button = AddButton(canvas, "MoveOn", "panel", {640, 180}, {0, -200});
    AddText(AddStretched(button.gameObject(), "Label"), buttonText, 60);
    // Bound by name through Methods, not by function pointer.
    button.onClick.AddPersistentListener(module, "MoveOn");
    return *module;
}

}  // namespace

// Both the button and the HOME element lead from here to LANDING.
void BuildPlaceholderActivity(engine::Scene& scene) {
    Build(scene, "Activity", AppMode::LANDING, "Back to the photos").elements =
        static_cast<HUDElements>(7);
}

}  // namespace app

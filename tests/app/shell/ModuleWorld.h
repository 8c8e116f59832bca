/*
 * Builds the world the module tests run in: a main scene with controller, bar and about panel, and
 * three scenes that each hold one TestModule. The modules write what happens to them into a
 * journal owned by the world. A test sets its options, calls LoadMain, and then calls Settle after
 * each request until the new module has registered.
 */
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/audio/Sequence.h"
#include "app/shell/AboutScreen.h"
#include "app/shell/HUDController.h"
#include "app/shell/MainController.h"
#include "app/shell/ModuleControllerBase.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "tests/app/shell/ShellWorld.h"

namespace app_test {

// What the test modules report.
struct Journal {
    std::vector<std::string> postStarts;
    std::vector<std::string> cleanups;
    // Each entry is the module's label, a space and the number of the pressed element, such as
    // "Start 4" for the home button.
    std::vector<std::string> presses;
};

// A module that registers on its first frame, asks for the bar with a handler, and may play
// a long clip in a sequence from PostStart.
class TestModule : public app::ModuleControllerBase {
    ENGINE_COMPONENT(TestModule)

  public:
    std::string label;
    Journal* journal = nullptr;
    bool playSequence = false;

    // Written down before the base class cleans up, and also for a module that never got past
    // CheckForMainScene.
    void CleanupModule() override {
        journal->cleanups.push_back(label);
        ModuleControllerBase::CleanupModule();
    }
    app::Sequence* sequence() const { return m_sequence.Get(); }
    app::Sequence& NewSequence() { return InitSequence(); }

  protected:
    void Start() override {
        // Opened without the main scene there may be no bar, so Instance must not be dereferenced
        // then.
        if (!CheckForMainScene())
            return;
        // The handler keeps a plain pointer to this module, so it has to be dropped before the
        // module is destroyed.
        app::HUDController::Instance->ShowHUDElements(
            static_cast<app::HUDElements>(7), [this](app::HUDElements e) {
                journal->presses.push_back(label + " " + std::to_string(static_cast<int>(e)));
            });
    }
    void PostStart() override {
        journal->postStarts.push_back(label);
        if (playSequence) {
            app::Sequence& s = InitSequence();
            s.AddAudioStep("VO/long");
            s.StartSequence();
        }
    }
};

// The main scene with its controller, bar and about panel, and the three module scenes.
class ModuleWorld : public ShellWorld {
  public:
    explicit ModuleWorld(bool analytics = true) : ShellWorld(analytics) {
        AddClip("VO/long", 5.0);
        auto& scenes = harness.engine().scenes();
        scenes.RegisterBuilder("MainScene", [](engine::Scene& scene) { BuildMain(scene); });
        for (const char* name : {"Start", "Landing", "Activity"}) {
            // The builder runs at each load and reads journal and playSequenceIn at that time, so
            // a test may set them after constructing the world. The captured name points to a
            // string literal and stays valid.
            scenes.RegisterBuilder(name, [this, name](engine::Scene& scene) {
                auto* module =
                    scene.CreateRoot(std::string(name) + "Controller")->AddComponent<TestModule>();
                module->label = name;
                module->journal = &journal;
                module->playSequence = playSequenceIn == name;
            });
        }
    }

    static void BuildMain(engine::Scene& scene) {
        auto* controller = scene.CreateRoot("MainController")->AddComponent<app::MainController>();
        engine::GameObject* hudRoot = scene.CreateRoot("HUD");
        auto* hud = hudRoot->AddComponent<app::HUDController>();
        // Only the home button is set; the bar's other references stay empty, although the modules
        // ask for the menu too.
        hud->m_homeButton = engine::GameObject::Create("m_homeButton", &hudRoot->transform())
                                ->AddComponent<engine::Button>();
        engine::GameObject* panel = scene.CreateRoot("m_aboutScreen");
        auto* about = panel->AddComponent<app::AboutScreen>();
        about->backButton = engine::GameObject::Create("HideAboutScreen", &panel->transform())
                                ->AddComponent<engine::Button>();
        engine::GameObject* links = engine::GameObject::Create("AndroidLinks", &panel->transform());
        links->SetActive(false);
        about->AndroidLinks = links;
        controller->m_aboutScreen = about;
    }

    void LoadMain() {
        harness.engine().scenes().LoadSceneNow("MainScene", engine::LoadSceneMode::Single);
    }
    app::MainController& main() { return *app::MainController::Instance; }

    // Steps until no change runs and a module is registered (the analytics check answers
    // from another thread, so the first module's arrival is waited for).
    bool Settle(int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            // Steps before looking, so that a request made just now gets a frame to begin.
            harness.Step();
            // Instance is tested first because main() dereferences it, and it may be empty when a
            // module was opened alone.
            if (app::MainController::Instance && !main().ModuleIsLoading() && main().ActiveModule())
                return true;
            // Real time has to pass for the other thread. The default 3000 rounds wait at least
            // 0.6 seconds in all, after which false tells the caller to give up.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }
    // Gives null when no module is active or when it is not a TestModule.
    TestModule* Active() { return dynamic_cast<TestModule*>(main().ActiveModule()); }
    bool Loaded(const char* scene) {
        return harness.engine().scenes().GetSceneByName(scene) != nullptr;
    }

    Journal journal;
    std::string playSequenceIn;
};

}  // namespace app_test

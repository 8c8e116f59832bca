#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/screens/DevicePermissions.h"
#include "app/shell/AboutScreen.h"
#include "app/shell/AppSettings.h"
#include "app/shell/HUDController.h"
#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiQueries.h"
#include "platform/gallery/GalleryBridge.h"
#include "platform/permissions/FakePermissions.h"
#include "tests/app/audio/AudioWorld.h"
#include "tests/app/shell/GateWorld.h"

namespace entry_test {

// Interface elements for the test scenes, anchored at the parent's centre.
inline engine::GameObject* AddElement(const std::string& name, engine::GameObject& parent,
                                      engine::Vector2 size, engine::Vector2 position = {}) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

inline engine::GameObject* AddImage(const std::string& name, engine::GameObject& parent,
                                    engine::Vector2 size, engine::Vector2 position = {}) {
    engine::GameObject* object = AddElement(name, parent, size, position);
    object->AddComponent<engine::UiImage>();
    return object;
}

inline engine::Button* AddButton(const std::string& name, engine::GameObject& parent,
                                 engine::Vector2 size, engine::Vector2 position = {}) {
    return AddImage(name, parent, size, position)->AddComponent<engine::Button>();
}

inline engine::GameObject* AddCanvas(engine::Scene& scene, const std::string& name) {
    engine::GameObject* root = scene.CreateRoot(name);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    return root;
}

// Declared before the engine so that they outlive it: its services write there until it goes.
struct EntryFolders {
    engine::test::TempFolder data;
    engine::test::TempFolder gallery;
};

// A headless app: the main scene (camera, heads-up bar with top bar, menu and home buttons,
// about panel, main controller) over temporary data, gallery and resource folders, with
// permissions that a test answers. Module scenes are registered by the tests; "Start" is an
// empty scene until a test registers its own, and "Activity" holds one marker object.
class EntryWorld : public EntryFolders, public app_test::AudioWorld {
  public:
    static constexpr int kMaxFramesToWait = 600;

    explicit EntryWorld(platform::RequestAnswer answer = platform::RequestAnswer::Grant) {
        engine().GetService<engine::DataPaths>().SetPersistentDataPath(data.Path());
        engine().GetService<app::AppSettings>().SetConfig(app::AppConfig{});
        std::filesystem::create_directories(gallery.Path() / "samples");
        engine().GetService<platform::GalleryBridge>().Configure(gallery.Path(),
                                                                 gallery.Path() / "samples");
        auto fake = std::make_unique<platform::FakePermissions>(answer);
        permissions = fake.get();
        engine().GetService<app::DevicePermissions>().Use(std::move(fake));
        engine().GetService<engine::EventSystem>();  // presses reach the interface from now on

        Register("MainScene", [this](engine::Scene& scene) { BuildMainScene(scene); });
        Register("Start", [](engine::Scene& scene) { scene.CreateRoot("EmptyStart"); });
        Register("Activity", [](engine::Scene& scene) { scene.CreateRoot("ActivityScreen"); });
    }

    engine::Engine& engine() { return harness.engine(); }
    void Register(const std::string& scene, std::function<void(engine::Scene&)> builder) {
        engine().scenes().RegisterBuilder(scene, std::move(builder));
    }

    // Loads the main scene and runs until its controller has loaded "Start".
    void Boot() {
        engine().scenes().LoadSceneNow("MainScene", engine::LoadSceneMode::Single);
        StepUntil([] {
            return app::MainController::Instance &&
                   app::MainController::Instance->CurrentLoadedSceneName() == "Start" &&
                   !app::MainController::Instance->ModuleIsLoading();
        });
        harness.Step(2);
    }

    // Boots, then switches to the module of mode and runs its first frames.
    void BootInto(app::AppMode mode) {
        Boot();
        app::MainController::Instance->LoadSceneForMode(mode);
        WaitForModuleChange();
    }

    void WaitForModuleChange() {
        harness.Step();
        StepUntil([] { return !app::MainController::Instance->ModuleIsLoading(); });
        // What the new screen asked of the gallery worker (thumbnails) arrives meanwhile.
        for (int i = 0; i < 2; ++i) {
            bridge().WaitUntilIdle();
            harness.Step();
        }
    }

    void StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMaxFramesToWait && !done(); ++i) {
            // Background work reports on a known frame, as in scripted runs, however fast
            // the frames go.
            engine().mainThread().WaitUntilNothingExpected(std::chrono::seconds(10));
            harness.Step();
        }
        ASSERT_TRUE(done()) << "still waiting after " << kMaxFramesToWait << " frames";
    }

    template <typename T>
    T* Module() const {
        return app::MainController::Instance
                   ? dynamic_cast<T*>(app::MainController::Instance->ActiveModule())
                   : nullptr;
    }

    engine::GameObject* Find(std::string_view name) { return engine().FindActiveObject(name); }
    bool IsShown(std::string_view name) { return Find(name) != nullptr; }
    bool ActivityLoaded() { return engine().scenes().GetSceneByName("Activity") != nullptr; }
    app::AppMode Mode() { return app::MainModel::Instance().CurrentMode(); }

    engine::Vector2 CentreOf(std::string_view name) {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name << " is not on screen";
        if (!object)
            return {};
        auto rect = engine::ScreenRect(*object);
        EXPECT_TRUE(rect.has_value()) << name << " has no screen rect";
        return rect ? rect->Center() : engine::Vector2{};
    }

    void Touch(engine::TouchPhase phase, engine::Vector2 at) {
        engine().GetService<engine::Input>().PushTouch(0, phase, at);
        harness.Step();
    }
    void Tap(std::string_view name) {
        const engine::Vector2 at = CentreOf(name);
        Touch(engine::TouchPhase::Began, at);
        Touch(engine::TouchPhase::Ended, at);
    }
    // A finger stroke over a few frames, from one point to another.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        Touch(engine::TouchPhase::Began, from);
        for (int i = 1; i <= 4; ++i)
            Touch(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / 4.0f));
        Touch(engine::TouchPhase::Ended, to);
    }

    engine::PreferenceStore& prefs() { return engine().GetService<engine::Preferences>().store(); }
    platform::GalleryBridge& bridge() { return engine().GetService<platform::GalleryBridge>(); }
    // Runs the gallery bridge's work and delivers its notifications.
    void SettleGallery() {
        for (int i = 0; i < 4; ++i) {
            bridge().WaitUntilIdle();
            harness.Step();
        }
    }

    // Presses and holds the grown-up gate's star until it passes.
    void PassGate() {
        app::GrownUpGate* gate = app::GrownUpGate::Instance.Get();
        ASSERT_NE(gate, nullptr);
        ASSERT_TRUE(gate->IsOpen());
        gate->OnHoldStarted();
        harness.RunFor(gate->holdSeconds + 0.1);
        gate->OnHoldEnded();
    }

    platform::FakePermissions* permissions = nullptr;

  private:
    void BuildMainScene(engine::Scene& scene) {
        engine::GameObject* camera = scene.CreateRoot("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();

        engine::GameObject* hudCanvas = AddCanvas(scene, "HUD");
        engine::GameObject* topBar = AddImage("m_topBar", *hudCanvas, {1080, 220}, {0, 850});
        auto* hud = scene.CreateRoot("HUDController")->AddComponent<app::HUDController>();
        hud->m_topBar = topBar;
        hud->m_menuButton = AddButton("m_menuButton", *topBar, {200, 200}, {430, 0});
        hud->m_homeButton = AddButton("m_homeButton", *topBar, {200, 200}, {-430, 0});

        engine::GameObject* aboutCanvas = AddCanvas(scene, "AboutCanvas");
        engine::GameObject* about = AddImage("m_aboutScreen", *aboutCanvas, {1000, 1600});
        auto* aboutScreen = about->AddComponent<app::AboutScreen>();
        aboutScreen->backButton = AddButton("HideAboutScreen", *about, {200, 200}, {0, -600});

        app_test::AddGate(scene.CreateRoot("GrownUpGate"));

        auto* main = scene.CreateRoot("MainController")->AddComponent<app::MainController>();
        main->m_aboutScreen = aboutScreen;
    }
};

}  // namespace entry_test

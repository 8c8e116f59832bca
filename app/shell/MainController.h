#pragma once

#include <string>

#include "app/shell/AppEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/analytics/AnalyticsClient.h"

namespace engine {
class AudioSourceComponent;
class GameObject;
}  // namespace engine

namespace app {

class AboutScreen;
class ModuleControllerBase;

// Starts the app (analytics check, then the start module) and switches screen modules by
// app mode, one at a time: the old module is cleaned up and its scene unloaded, unused
// assets are swept, then the new scene is loaded next to the main scene. The unload, the
// sweep and the load happen in that order at the end of one frame. Once the first module is
// up, the app's sprites decode in the background, so that no screen decodes them when it
// first opens.
class MainController : public engine::Component {
    ENGINE_COMPONENT(MainController)

  public:
    static inline engine::Handle<MainController> Instance;

    engine::Handle<engine::AudioSourceComponent> m_voSource;
    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
    bool analyticsInitialized = false;
    engine::Handle<AboutScreen> m_aboutScreen;
    // Shown while the app starts, hidden once the first module has registered.
    engine::Handle<engine::GameObject> m_startingBar;

    // Requests made while a change runs are dropped (the model still takes the mode).
    void LoadSceneForMode(AppMode mode);

    ModuleControllerBase* ActiveModule() const;
    void SetActiveModule(ModuleControllerBase* module);
    bool ModuleIsLoading() const { return _moduleIsLoading; }
    const std::string& CurrentLoadedSceneName() const { return _currentLoadedSceneName; }

    void LogStartEvent();
    void ShowAboutScreen();
    void HideAboutScreen();
    void playVO(engine::AudioClipPtr voClip);
    void stopVO();
    // Puts path and a comma in front of the recents list.
    void AddImageToRecents(const std::string& path);

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void OnDependenciesChecked(platform::DependencyStatus status);
    void LoadStart();
    void InitAboutScreen();
    engine::Task LoadModuleAsync(std::string sceneName);
    // Cleans up the active module and asks for its scene's unload, then for the sweep, which
    // it returns.
    engine::AsyncOperationPtr UnloadActiveModule();

    std::string _currentLoadedSceneName;
    engine::Handle<ModuleControllerBase> _activeModule;
    bool _moduleIsLoading = false;
    bool _picturesWarmed = false;
};

}  // namespace app

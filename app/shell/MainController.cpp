/*
 * Takes the app from launch to its first screen and then swaps screen modules. Start asks the
 * analytics client for a dependency check, and its answer, good or bad, leads to a request for the
 * start scene. LoadSceneForMode finds the scene's name in MainModel and starts a coroutine that
 * replaces the old scene, with _moduleIsLoading keeping two replacements from overlapping. A
 * module registers itself through SetActiveModule, and the next change cleans up whatever is
 * registered there.
 */
#include "app/shell/MainController.h"

#include "app/shell/AboutScreen.h"
#include "app/shell/Analytics.h"
#include "app/shell/AppSettings.h"
#include "app/shell/MainModel.h"
#include "app/shell/ModuleControllerBase.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"

namespace app {

void MainController::Awake() {
    Instance = this;
}

void MainController::Start() {
    // The answer may arrive after this component is gone, so the callback holds a handle and tests
    // it instead of capturing the bare pointer.
    CurrentAnalyticsClient().CheckDependenciesAsync(
        [self = engine::Handle<MainController>(this)](platform::DependencyStatus status) {
            if (self)
                self->OnDependenciesChecked(status);
        });
    InitAboutScreen();
}

void MainController::InitAboutScreen() {
    if (!m_aboutScreen)
        return;
    if (engine::Button* back = m_aboutScreen->backButton.Get()) {
        back->onClick.AddListener([self = engine::Handle<MainController>(this)] {
            if (self)
                self->HideAboutScreen();
        });
    }
    HideAboutScreen();
}

// Both outcomes end in LoadStart, so a failed check doesn't keep the app from its first screen.
// analyticsInitialized then stays false, and LogStartEvent returns without logging.
void MainController::OnDependenciesChecked(platform::DependencyStatus status) {
    dependencyStatus = status;
    if (status == platform::DependencyStatus::Available) {
        engine::Log::Info("Enabling data collection.");
        CurrentAnalyticsClient().EnableCollection(true);
        analyticsInitialized = true;
    } else {
        const std::string line = "Could not resolve all analytics dependencies: " +
                                 std::to_string(static_cast<int>(status));
        // Switched off on purpose (--no-analytics), the same answer is expected, not a fault.
        if (CurrentAppSettings().config().analytics)
            engine::Log::Error(line);
        else
            engine::Log::Info(line);
    }
    LoadStart();
}

void MainController::LoadStart() {
    LoadSceneForMode(AppMode::START);
    CurrentAnalyticsClient().LogEvent("progress", "start", "");
}

void MainController::LogStartEvent() {
    if (!analyticsInitialized)
        return;
    engine::Log::Info("logging start event");
    CurrentAnalyticsClient().LogEvent("progress", "start", "");
}

ModuleControllerBase* MainController::ActiveModule() const {
    return _activeModule.Get();
}

void MainController::SetActiveModule(ModuleControllerBase* module) {
    _activeModule = module;
    // The module shows its own bar in the same frame.
    if (module && m_startingBar)
        m_startingBar->SetActive(false);
}

void MainController::LoadSceneForMode(AppMode mode) {
    MainModel& model = MainModel::Instance();
    auto entry = model.SceneNames.find(mode);
    if (entry == model.SceneNames.end()) {
        engine::Log::Error("No scene for app mode " + std::to_string(static_cast<int>(mode)));
        return;
    }
    model.SetCurrentMode(mode);
    // A mode mapped to an empty name changes only the model and leaves the present scene up.
    if (!entry->second.empty())
        StartCoroutine("LoadModuleAsync", LoadModuleAsync(entry->second));
}

engine::Task MainController::LoadModuleAsync(std::string sceneName) {
    // Nothing suspends between this test and the assignment below, so of two requests the first to
    // run goes on and the second ends here.
    if (_moduleIsLoading)
        co_return;
    _moduleIsLoading = true;
    co_await engine::WaitForNextFrame{};
    // Asked for together, the unload, the sweep and the load are carried out one after the
    // other at the end of this frame, and the new module starts on the next.
    engine::AsyncOperationPtr last = UnloadActiveModule();
    // Stored after UnloadActiveModule, which unloads the scene named here and clears the name. Set
    // any earlier, the new scene's name would be the one unloaded.
    _currentLoadedSceneName = sceneName;
    if (!sceneName.empty())
        last = engine()->scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    // This is the load, or the sweep when there is no scene to load. The operations are carried
    // out in order, so waiting for the last one covers them all.
    co_await last;
    _moduleIsLoading = false;
    // The first screen is up; the others' sprites decode in the background while it shows.
    if (!_picturesWarmed) {
        _picturesWarmed = true;
        engine()->GetService<engine::Resources>().WarmPictures("sprites");
    }
}

engine::AsyncOperationPtr MainController::UnloadActiveModule() {
    if (ModuleControllerBase* module = _activeModule.Get()) {
        // Cleaned up before its scene's unload is requested, while the module can still reach its
        // own objects. The handle is then reset, so a second change before another module
        // registers doesn't clean up the same one twice.
        module->CleanupModule();
        _activeModule.Reset();
    }
    if (!_currentLoadedSceneName.empty()) {
        (void)engine()->scenes().UnloadSceneAsync(_currentLoadedSceneName);
        _currentLoadedSceneName.clear();
    }
    return engine()->UnloadUnusedAssets();
}

void MainController::ShowAboutScreen() {
    if (m_aboutScreen)
        m_aboutScreen->gameObject().SetActive(true);
}

void MainController::HideAboutScreen() {
    if (m_aboutScreen)
        m_aboutScreen->gameObject().SetActive(false);
}

void MainController::playVO(engine::AudioClipPtr voClip) {
    if (!m_voSource)
        return;
    m_voSource->SetClip(std::move(voClip));
    m_voSource->Play();
}

void MainController::stopVO() {
    if (m_voSource && m_voSource->isPlaying())
        m_voSource->Stop();
}

void MainController::AddImageToRecents(const std::string& path) {
    engine::PreferenceStore& prefs = engine()->GetService<engine::Preferences>().store();
    const std::string& key = MainModel::Instance().savedImagesKey;
    // Putting "a" in front of a stored "b," gives "a,b,", newest first with a comma after each
    // entry, the form RecentsList::Parse reads.
    prefs.SetString(key, path + "," + prefs.GetString(key));
}

const engine::MethodTable& MainController::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods())
            .Add("ShowAboutScreen", &MainController::ShowAboutScreen)
            .Add("HideAboutScreen", &MainController::HideAboutScreen)
            .Add("stopVO", &MainController::stopVO)
            .Add("LogStartEvent", &MainController::LogStartEvent);
    return table;
}

// Each handle member of this class is passed on; a handle added to the class needs a line here for
// the visitor to see it.
void MainController::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(m_voSource);
    visitor(m_aboutScreen);
    visitor(m_startingBar);
    visitor(_activeModule);
}

}  // namespace app

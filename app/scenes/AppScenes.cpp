/*
 * Points the preferences, the settings and the resources at this run's folders and config, then
 * ties each scene name to the function that builds it. Only the functions are handed over; no
 * scene is built here.
 */
#include "app/scenes/AppScenes.h"

#include "app/scenes/SceneBuilders.h"
#include "app/shell/AppSettings.h"
#include "app/shell/AssetLayout.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Preferences.h"

namespace app {

void RegisterAppScenes(engine::Engine& engine, const AppConfig& config) {
    const auto& paths = engine.GetService<engine::DataPaths>();
    engine.GetService<engine::Preferences>().OpenIn(paths.PersistentDataPath());
    engine.GetService<AppSettings>().SetConfig(config);
    engine.GetService<engine::Resources>().SetResourcesRoot(paths.InstallationDataPath() /
                                                            kResourcesFolder);

    auto& scenes = engine.scenes();
    scenes.RegisterBuilder("Splash", BuildSplashScene);
    scenes.RegisterBuilder("Init", BuildInitScene);
    // Init's SceneHandOff asks for its next scene by this string, so a new name has to be changed
    // in both places.
    scenes.RegisterBuilder("MainScene", BuildMainScene);
    scenes.RegisterBuilder("Start", BuildStartScene);
    scenes.RegisterBuilder("Landing", BuildLandingScene);
    scenes.RegisterBuilder("Topic", BuildTopicScene);
    scenes.RegisterBuilder("Activity", BuildActivityScene);
}

}  // namespace app

/*
 * Keeps the run's configuration with its data folder filled in on every way in, the constructor
 * and SetConfig alike.
 */
#include "app/shell/AppSettings.h"

#include "engine/core/Engine.h"
#include "engine/storage/DataPaths.h"

namespace app {

AppConfig AppSettings::WithDataFolder(AppConfig config) const {
    if (config.dataFolder.empty())
        config.dataFolder = engine_.GetService<engine::DataPaths>().PersistentDataPath();
    return config;
}

// WithDataFolder reads engine_, so engine_ must stay declared before config_ in the class: members
// are initialised in declaration order.
AppSettings::AppSettings(engine::Engine& engine) : engine_(engine), config_(WithDataFolder({})) {}

void AppSettings::SetConfig(AppConfig config) {
    config_ = WithDataFolder(std::move(config));
}

AppSettings& CurrentAppSettings() {
    return engine::Engine::Current()->GetService<AppSettings>();
}

const engine::DataPaths& CurrentDataPaths() {
    return engine::Engine::Current()->GetService<engine::DataPaths>();
}

}  // namespace app

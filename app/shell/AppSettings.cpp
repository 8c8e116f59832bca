#include "app/shell/AppSettings.h"

#include "engine/core/Engine.h"
#include "engine/storage/DataPaths.h"

namespace app {

namespace {
AppConfig WithDataFolder(AppConfig config) {
    if (config.dataFolder.empty())
        config.dataFolder = engine::DataPaths::Instance().PersistentDataPath();
    return config;
}
}  // namespace

AppSettings::AppSettings(engine::Engine&) : config_(WithDataFolder({})) {}

void AppSettings::SetConfig(AppConfig config) {
    config_ = WithDataFolder(std::move(config));
}

AppSettings& CurrentAppSettings() {
    return engine::Engine::Current()->GetService<AppSettings>();
}

}  // namespace app

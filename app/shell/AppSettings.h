#pragma once

#include "app/shell/AppConfig.h"

namespace engine {
class DataPaths;
class Engine;
}  // namespace engine

namespace app {

// The run's AppConfig as an engine service. An unset data folder reads as the run's data
// folder (DataPaths).
class AppSettings {
  public:
    explicit AppSettings(engine::Engine& engine);

    const AppConfig& config() const { return config_; }
    void SetConfig(AppConfig config);
    std::string PrivacyUrl() const { return ResolvePrivacyUrl(config_); }

  private:
    AppConfig WithDataFolder(AppConfig config) const;

    engine::Engine& engine_;
    AppConfig config_;
};

AppSettings& CurrentAppSettings();
// The running engine's data folders (see engine::DataPaths), for code that is handed no engine.
const engine::DataPaths& CurrentDataPaths();

}  // namespace app

#pragma once

#include "app/shell/AppConfig.h"

namespace engine {
class Engine;
}

namespace app {

// The run's AppConfig as an engine service. An unset data folder reads as the platform's
// persistent data folder.
class AppSettings {
  public:
    explicit AppSettings(engine::Engine& engine);

    const AppConfig& config() const { return config_; }
    void SetConfig(AppConfig config);
    std::string PrivacyUrl() const { return ResolvePrivacyUrl(config_); }

  private:
    AppConfig config_;
};

AppSettings& CurrentAppSettings();

}  // namespace app
